#pragma once
// The scene tree and its fixed tick. One call of step() is one tick (1/60 s)
// followed by one per-frame pass. The order inside a tick is fixed:
//   1. queued input events, each given to the services, then to every node
//      (last drawn first);
//   2. services' after_input hooks;
//   3. timers and waits that are due, in the order they were started;
//   4. physics_process: singletons, then the current scene, in pre-order;
//      nodes added during this pass start next tick, nodes freed or removed
//      during it are skipped;
//   5. services' after_physics hooks (overlap detection, enter/exit events);
//   6. deferred calls, in the order they were made;
//   7. deferred frees;
//   8. a pending scene change: the old scene is freed, the new one added;
//   9. process of every node in pre-order.
// Drawing is the caller's business after step().
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/core/TickQueue.h"
#include "engine/core/TreeService.h"

namespace engine {

class SceneTree final {
public:
    static constexpr int kTicksPerSecond = 60;
    static constexpr double kTickSeconds = 1.0 / kTicksPerSecond;
    // Whole ticks for a span in seconds; anything positive lasts at least one tick.
    static uint64_t seconds_to_ticks(double seconds);

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The tree that waits and lookups use when a node is outside any tree.
    static SceneTree* active();

    Node* root() const { return root_.get(); }
    // Singletons stay under the root in the order added, across scene changes.
    Node* add_singleton(std::unique_ptr<Node> node);
    Node* singleton(std::string_view name) const;

    Node* current_scene() const { return current_scene_; }
    // Read on every tick: the name itself, valid until the scene changes.
    const std::string& current_scene_name() const {
        static const std::string none;
        return current_scene_ ? current_scene_->name() : none;
    }
    // Replaces the current scene at once (the first scene, tests).
    Node* set_current_scene(std::unique_ptr<Node> scene);
    // Loads the scene file now; the change itself happens at the end of the tick.
    // False (and nothing changes) when the file cannot be loaded.
    bool change_scene(std::string_view scene_path);
    void change_scene_to_node(std::unique_ptr<Node> scene);
    bool scene_change_pending() const { return pending_scene_ != nullptr; }

    void step();
    uint64_t ticks() const { return tick_; }
    double seconds() const { return double(tick_) * kTickSeconds; }

    void push_input(const InputEvent& event);
    // Moves on each time the tree's own code may have changed the tree: after
    // each input event handed out and when a tick goes on past its input.
    // Equal figures with no structure change between: nothing of the tree ran.
    uint64_t work_done() const { return work_done_; }
    uint64_t structure_version() const { return structure_version_; }
    void call_deferred(Node* owner, std::function<void()> fn);
    void queue_free(Node* node);

    std::vector<Node*> nodes_in_group(std::string_view group) const;
    // Every node of the tree in pre-order.
    const std::vector<Node*>& preorder();

    TickQueue& tick_queue() { return tick_queue_; }

    // Per-tree services, made on first use.
    template <class T>
    T& service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) {
            auto made = std::make_unique<T>();
            T& ref = *made;
            service_order_.push_back(&ref);
            services_.emplace(std::type_index(typeid(T)), std::move(made));
            return ref;
        }
        return static_cast<T&>(*it->second);
    }
    template <class T>
    T* find_service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    void request_quit(int code = 0) {
        quit_requested_ = true;
        quit_code_ = code;
    }
    bool quit_requested() const { return quit_requested_; }
    int quit_code() const { return quit_code_; }

private:
    friend class Node;
    void structure_changed() { ++structure_version_; }
    void node_leaving(Node* n);
    // Calls `each` for every node of the walk in pre-order (or its reverse)
    // as the tree stood at the start (callbacks may change it), skipping any
    // that left the tree or were queued for freeing meanwhile.
    enum class Walk { Input, Physics, Process };
    template <class F>
    void pass(Walk walk, bool last_first, F&& each);
    // The nodes each pass visits, in pre-order, as of the tree's last shape.
    void refresh_walks();
    void flush_frees();
    void apply_scene_change();
    void free_now(Node* n);

    std::unique_ptr<Node> root_;
    Node* current_scene_ = nullptr;
    std::unique_ptr<Node> pending_scene_;
    std::vector<NodeRef<Node>> singletons_;
    uint64_t tick_ = 0;
    uint64_t work_done_ = 0;
    bool in_pass_ = false;
    // Nodes that left the tree while a pass ran: they may be gone by the time
    // the pass reaches them, so their pointers are compared, never followed.
    std::vector<Node*> left_in_pass_;
    std::vector<Node*> preorder_;
    uint64_t structure_version_ = 0;
    uint64_t preorder_version_ = ~uint64_t{0};  // the shape preorder_ was made for
    std::vector<Node*> walking_;                // the order a pass walks
    std::vector<Node*> walks_[3];  // by Walk: the nodes whose class overrides its callback
    uint64_t walks_version_ = ~uint64_t{0};
    std::vector<InputEvent> inputs_;
    struct Deferred {
        bool has_owner;
        NodeRef<Node> owner;
        std::function<void()> fn;
    };
    std::vector<Deferred> deferred_;
    std::vector<NodeRef<Node>> frees_;
    TickQueue tick_queue_;
    std::map<std::type_index, std::unique_ptr<TreeService>> services_;
    std::vector<TreeService*> service_order_;
    bool quit_requested_ = false;
    int quit_code_ = 0;
};

}  // namespace engine
