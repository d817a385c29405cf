/*
 * Picks one of two fixed node paths by the current scene's name and looks the player up there
 * afresh on each call, keeping no pointer between calls.
 */
#include "game/state/PlayerNode.h"

#include "engine/core/Names.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
// Any node may stand there: callers reach the player by name only.
const engine::ScenePath<engine::Node> kTownPlayer{"SortingY/GGPlayer", {scenes::kTulvarMap}};
const engine::ScenePath<engine::Node> kArenaPlayer{"YSorting/GGPlayer", scenes::kArenas};
}  // namespace

engine::Node* find_player(const engine::SceneTree& tree) {
    engine::Node* scene = tree.current_scene();
    if (!scene) return nullptr;
    // Any scene other than the town map takes the arena path, so a scene without that node yields
    // null.
    return (scene->name() == scenes::kTulvarMap.name ? kTownPlayer : kArenaPlayer).in(scene);
}

engine::Node* find_town_player(const engine::SceneTree& tree) {
    engine::Node* scene = tree.current_scene();
    return scene && scene->name() == scenes::kTulvarMap.name ? kTownPlayer.in(scene) : nullptr;
}

}  // namespace game
