#pragma once
// Where every caller finds the player: under the town map's sorting node
// while the town map is the current scene, under the scene's YSorting node in
// every other play scene. Null when the scene has none.
#include "engine/core/SceneTree.h"

namespace game {

engine::Node* find_player(const engine::SceneTree& tree);
// The player while the town map is the current scene, else null.
engine::Node* find_town_player(const engine::SceneTree& tree);

}  // namespace game
