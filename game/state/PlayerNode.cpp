#include "game/state/PlayerNode.h"

namespace game {

engine::Node* find_player(const engine::SceneTree& tree) {
    engine::Node* scene = tree.current_scene();
    if (!scene) return nullptr;
    return scene->get_node(scene->name() == kTownMap ? "SortingY/GGPlayer" : "YSorting/GGPlayer");
}

}  // namespace game
