// The town map's root: what it sets up for the player as it enters.
#include "engine/render/Node2D.h"
#include "tests/game/flow/FlowTest.h"

namespace test {
namespace {

class TownMap : public FlowTest {};

// The town's walls are its own: a dash keeps its length in the middle of the
// map and stops short of a wall, whatever bounds the last scene left behind.
TEST_F(TownMap, ADashInTheTownGoesItsLengthEveryWay) {
    g.right_block_position = {0, 0};  // as a scene without walls leaves them
    g.bottom_block_positon = {0, 0};
    enter("GeneralGameScenes/TulvarMap");
    auto* player = h.node_as<engine::Node2D>("SortingY/GGPlayer");
    ASSERT_NE(player, nullptr);
    const std::pair<const char*, engine::Vec2> dashes[] = {
        {"Right", {150, 0}}, {"Down", {0, 100}}, {"Left", {-150, 0}}, {"Up", {0, -100}}};
    for (auto [direction, length] : dashes) {
        SCOPED_TRACE(direction);
        h.step_seconds(3.5);  // the dash's own cooldown
        const engine::Vec2 from = player->global_position();
        g.direct = direction;
        engine::call(player, "dash", std::string("DefaultDash"));
        h.step_seconds(1);
        const engine::Vec2 moved = player->global_position() - from;
        EXPECT_NEAR(moved.x, length.x, 1.0f);
        EXPECT_NEAR(moved.y, length.y, 1.0f);
    }
    // 160 px from the right wall: 35 px short of it.
    h.step_seconds(3.5);
    player->set_global_position({g.right_block_position.x - 160, player->global_position().y});
    h.step();
    g.direct = "Right";
    engine::call(player, "dash", std::string("DefaultDash"));
    h.step_seconds(1);
    EXPECT_NEAR(player->global_position().x, g.right_block_position.x - 35, 1.0f);
}

}  // namespace
}  // namespace test
