#pragma once
// Where the HUD's controls find the player: under the town map's sorting node
// while the town map is the current scene, under the scene's YSorting node in
// every other play scene. Null when the scene has none.
#include "engine/core/SceneTree.h"

namespace game {

inline constexpr const char* kTownMap = "TulvarMap";

engine::Node* find_player(const engine::SceneTree& tree);

}  // namespace game
