/*
 * Runs publish_bounds twice on the same scene, for the player's bounds and the enemies'.
 */
#include "tests/support/ArenaBounds.h"

#include "game/state/BoundMarkers.h"

namespace test {

void publish_arena_bounds(game::General& g, const engine::Node& scene) {
    game::publish_bounds(g, scene, game::player_bounds());
    game::publish_bounds(g, scene, game::enemy_bounds());
}

}  // namespace test
