#include "game/GameBoot.h"

#include <cstdio>
#include <string>

#include "engine/scene/SceneLibrary.h"
#include "game/state/SceneNames.h"

namespace game {

// The order of the singletons matters: later ones read the state of earlier
// ones as they enter. Each scene's root must be of the class of the same
// name: the game finds its singletons by that class, and a General of another
// class would boot a game that never saves.
bool boot(engine::SceneTree& tree) {
    for (const engine::SceneId& singleton : scenes::kSingletons) {
        const std::string scene(singleton.path), name(singleton.name);
        auto node = engine::SceneLibrary::instantiate(scene);
        if (!node) return false;
        if (!node->is_class(name)) {
            std::fprintf(stderr, "scene: %s: node %s: the root is a %s, but it must be a %s\n",
                         engine::SceneLibrary::file_for(scene).c_str(), node->name().c_str(),
                         node->class_name().c_str(), name.c_str());
            return false;
        }
        tree.add_singleton(std::move(node));
    }
    auto first = engine::SceneLibrary::instantiate(scenes::kBlackScreen.path);
    if (!first) return false;
    tree.set_current_scene(std::move(first));
    return true;
}

}  // namespace game
