#pragma once
// A path from a scene's root to a node other scripts reach (the player, the
// enemy, a HUD button), with its class and the scenes it stands in; declared
// once as a constant (see Names.h).
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/NameRegistry.h"
#include "engine/core/NodeCast.h"
#include "engine/core/SceneTree.h"

namespace engine {

template <class T>
class ScenePath final {
public:
    ScenePath(std::string_view path, std::initializer_list<SceneId> scenes,
              std::source_location where = std::source_location::current())
        : ScenePath(path, std::span<const SceneId>(scenes.begin(), scenes.size()), where) {}
    ScenePath(std::string_view path, std::span<const SceneId> scenes,
              std::source_location where = std::source_location::current())
        : path_(path) {
        DeclaredName n;
        n.kind = DeclaredName::Kind::scene_path;
        n.text = std::string(path);
        n.type = &T::static_class_info;
        n.scenes.assign(scenes.begin(), scenes.end());
        n.where = NameRegistry::place(where);
        NameRegistry::declare(std::move(n));
    }

    // The node under a scene's root, or null when it is missing or of another class.
    T* in(const Node* scene) const {
        return scene ? node_cast<T>(scene->get_node(path_)) : nullptr;
    }
    T* in(const SceneTree& tree) const { return in(tree.current_scene()); }
    std::string_view path() const { return path_; }

private:
    std::string_view path_;
};

}  // namespace engine
