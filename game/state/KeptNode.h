#pragma once
// A node a script reaches by a path on every tick, kept from one tick to the
// next: it is handed back while it still stands where the path leads from its
// root (its own and its parents' names are the path's parts, and children's
// names are unique), and looked up again otherwise, so a node renamed, moved
// or freed meanwhile is never handed back.
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/NodeCast.h"
#include "engine/core/NodeRef.h"

namespace game {

template <class T>
class KeptNode final {
public:
    // The node of the class at `path` below `root`; null when there is none.
    T* at(const engine::Node* root, std::string_view path) const {
        if (!root) return nullptr;
        if (T* kept = ref_.get(); kept && stands_at(*kept, *root, path)) return kept;
        T* found = engine::node_cast<T>(root->get_node(path));
        ref_ = found ? found->template ref<T>() : engine::NodeRef<T>{};
        return found;
    }

private:
    static bool stands_at(const engine::Node& n, const engine::Node& root, std::string_view path) {
        if (path.starts_with('/')) return false;
        const engine::Node* at = &n;
        while (!path.empty()) {
            if (!at || !path.ends_with(at->name())) return false;
            path.remove_suffix(at->name().size());
            if (!path.empty()) {
                if (path.back() != '/') return false;
                path.remove_suffix(1);
            }
            at = at->parent();
        }
        return at == &root;
    }

    mutable engine::NodeRef<T> ref_;
};

}  // namespace game
