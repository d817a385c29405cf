#include "tests/support/ArenaBounds.h"

#include "engine/render/Node2D.h"

namespace test {

void publish_arena_bounds(game::General& g, const engine::Node& scene) {
    auto at = [&scene](const char* marker) {
        const auto* n = scene.get_node_as<engine::Node2D>(marker);
        return n ? n->global_position() : engine::Vec2{};
    };
    g.bottom_block_positon = at("HitBoxBlock");
    g.top_block_position = at("HitBoxBlock2");
    g.top_enemy_block_position = at("HitBoxBlock3");
    g.left_block_position = at("HitBoxBlock4");
    g.right_block_position = at("HitBoxBlock5");
    g.bottom_enemy_block_positon = at("HitBoxBlock6");
}

}  // namespace test
