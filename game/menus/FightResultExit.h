#pragma once
// The way out of the win and lose screens: back to the town map with a
// town track waiting behind a paused stream (the town unpauses it).
#include "engine/core/SceneTree.h"

namespace game {

void leave_to_town(const engine::SceneTree& tree);

}  // namespace game
