#pragma once
// Publishes a test arena's bounds into General from its markers HitBoxBlock
// to HitBoxBlock6, as an arena's root does when it enters.
#include "engine/core/Node.h"
#include "game/state/General.h"

namespace test {

void publish_arena_bounds(game::General& g, const engine::Node& scene);

}  // namespace test
