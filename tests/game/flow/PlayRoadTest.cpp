// The road a player takes at start-up, with touches only: the start screen,
// the menu's play button, then walking the town with the joystick while the
// other thumb attacks.
#include "engine/input/TouchScreenButton.h"
#include "engine/render/Node2D.h"
#include "tests/game/flow/FlowTest.h"

namespace test {
namespace {

class PlayRoad : public FlowTest {};

TEST_F(PlayRoad, FromTheStartScreenToWalkingTheTown) {
    h.tap(320, 180);
    step_until([&] { return h.scene_name() == "GeneralMenu"; });
    const auto button = h.node_as<engine::TouchScreenButton>("PlayButton")->position();
    h.tap(button.x, button.y);
    ASSERT_LE(step_until([&] { return h.scene_name() == "TulvarMap"; }), 600u);
    finish_change();

    auto* player = h.node_as<engine::Node2D>("SortingY/GGPlayer");
    ASSERT_NE(player, nullptr);
    h.step(10);
    const float start_x = player->global_position().x;

    // Thumb on the stick, pushed left, while a second finger taps attack.
    h.touch().down(1, {89, 273});
    h.step();
    h.touch().move(1, {41, 273});
    h.step(20);
    EXPECT_EQ(g.direct, "Left");
    h.tap(548, 316, 2);
    h.step(40);
    EXPECT_LT(player->global_position().x, start_x - 40.0f);
    h.touch().up(1);
    h.step(120);
    EXPECT_FALSE(g.player_block_all);
    EXPECT_FALSE(g.dashed);
    EXPECT_EQ(g.velocity_player, (engine::Vec2{0, 0}));
}

}  // namespace
}  // namespace test
