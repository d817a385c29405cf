#pragma once
// A signal: listeners with an optional owner node (a listener whose owner was
// destroyed drops itself), one-shot listeners, and emission with any values.
// Persistent listeners run before one-shot ones, so a script's own handler of
// an animation's end always runs before a routine that was awaiting it.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Variant.h"

namespace engine {

class Node;

class Signal final {
public:
    using Callback = std::function<void(const VariantList&)>;
    using Id = uint64_t;

    Signal() = default;
    ~Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Connect a callable taking nothing, the signal's values, or a Node*: an
    // area's contact handlers want only the node that touched, which reads as
    // null once that node is gone or when the signal came without values.
    template <class F>
    Id connect(Node* owner, F&& f, bool one_shot = false) {
        if constexpr (std::is_invocable_v<F, const VariantList&>) {
            return add(owner, Callback(std::forward<F>(f)), one_shot);
        } else if constexpr (std::is_invocable_v<F, Node*>) {
            return add(owner, Callback([g = std::forward<F>(f)](const VariantList& v) mutable {
                           g(v.empty() ? nullptr : v[0].as_node());
                       }),
                       one_shot);
        } else {
            return add(owner,
                       Callback([g = std::forward<F>(f)](const VariantList&) mutable { g(); }),
                       one_shot);
        }
    }
    template <class F>
    Id connect_one_shot(Node* owner, F&& f) {
        return connect(owner, std::forward<F>(f), true);
    }

    void disconnect(Id id);
    void disconnect_owner(const Node* owner);
    bool is_connected(Id id) const;
    size_t connection_count() const;

    template <class... A>
    void emit(A&&... args) {
        emit_list(VariantList{Variant(std::forward<A>(args))...});
    }
    void emit_list(const VariantList& args);

private:
    struct Connection {
        Id id;
        bool has_owner;
        std::weak_ptr<Node*> owner;
        std::shared_ptr<Callback> callback;
        bool one_shot;
    };
    // One emission under way, on the emitter's stack. A listener may destroy
    // the signal (its node freed at once): the signal then marks every
    // emission of it still running, and each stops before touching it again.
    struct Emission {
        Signal* signal;
        Emission* outer;
        bool alive = true;
        ~Emission() {
            if (alive) signal->emitting_ = outer;
        }
    };
    Id add(Node* owner, Callback cb, bool one_shot);

    std::vector<Connection> connections_;
    Id next_id_ = 1;
    Emission* emitting_ = nullptr;
};

}  // namespace engine
