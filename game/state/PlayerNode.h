#pragma once
// Where every caller finds the player: under the town map's sorting node
// while the town map is the current scene, under the scene's YSorting node in
// every other play scene. Null when the scene has none.
#include "engine/core/SceneTree.h"

namespace game {

// The town map's scene name, as the rules that depend on the scene test it.
inline constexpr const char* kTownMap = "TulvarMap";

engine::Node* find_player(const engine::SceneTree& tree);

}  // namespace game
