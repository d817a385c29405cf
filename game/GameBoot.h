#pragma once
// Start-up of the game: the singletons in their fixed order, then the first scene.
#include "engine/core/SceneTree.h"

namespace game {

// Creates the singletons (each from its scene under Singletons/) and the first
// scene, the tap-to-start screen. False, with the fault said on stderr, when a
// scene file is missing or broken, or a singleton's root is not of its own class.
bool boot(engine::SceneTree& tree);

}  // namespace game
