// The HUD driving the game's own player in a test arena: the joystick walks
// it while another finger attacks, the dash and block buttons reach it and it
// starts their cooldowns back through its paths under GUI/Right_Less.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/TouchScreenButton.h"
#include "engine/scene/SceneLibrary.h"
#include "game/fight_ui/FightButton.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "tests/support/ArenaBounds.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

using engine::Vec2;

// Runs a ready-made arena scene with the real player instead of the recorder used by HudFixture,
// so the tests see the effect on the player's state and not just the calls made.
class RealPlayer : public ::testing::Test {
protected:
    RealPlayer() {
        engine::Node* s =
            h.tree().set_current_scene(engine::SceneLibrary::instantiate("Test/Hud/PlayerArena"));
        // The bounds go into General before the first tick, so the player never runs a tick in
        // this arena without them.
        publish_arena_bounds(g, *s);
        h.step(2);
    }
    game::GGPlayer& player() { return *h.node_as<game::GGPlayer>("YSorting/GGPlayer"); }
    Vec2 centre_of(const std::string& button) {
        auto* b = h.node_as<engine::TouchScreenButton>("GUI/" + button);
        return b->to_global(b->shape_center);
    }
    // Reads the button's own animation name, which shows whether the player found its way back to
    // the button.
    std::string cooldown_of(const std::string& button) {
        return h.node_as<game::FightButton>("GUI/" + button)->cooldown_name();
    }

    // Must stay declared above g, whose initialiser searches this harness's tree; members are
    // initialised in the order they are declared.
    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

TEST_F(RealPlayer, TheJoystickWalksItEachWayTheStickPoints) {
    // The order matters for the facing: walking up or down leaves it alone, so the last two cases
    // expect the right that the second case set.
    const struct {
        Vec2 stick;
        Vec2 way;  // the sign of the walk along each axis
        const char* facing;
    } cases[] = {{{-40, 0}, {-1, 0}, "left"},
                 {{40, 0}, {1, 0}, "right"},
                 {{0, -40}, {0, -1}, "right"},
                 {{0, 40}, {0, 1}, "right"}};
    const Vec2 stick = centre_of("JoystickV2/JoystickBase");
    for (const auto& c : cases) {
        const Vec2 start = player().global_position();
        // The finger lands on the base and gets a tick before it is dragged, since the stick only
        // follows a touch that began on its base.
        h.touch().down(0, stick);
        h.step();
        h.touch().move(0, stick + c.stick);
        h.step(30);
        const Vec2 walked = player().global_position() - start;
        // The first check measures the walk along the expected way, the second the drift across
        // it. A walk of (-50, 0) with way (-1, 0) gives 50 along and 0 across.
        EXPECT_GT(walked.x * c.way.x + walked.y * c.way.y, 40.0f) << c.stick.x << "," << c.stick.y;
        EXPECT_LT(std::abs(walked.x * c.way.y) + std::abs(walked.y * c.way.x), 0.5f);
        EXPECT_EQ(g.player_direct, c.facing);
        h.touch().up(0);
        // Lets the release reach the player before the next case reads its starting point.
        h.step(2);
    }
}

TEST_F(RealPlayer, WalksWhileAnotherFingerAttacks) {
    const Vec2 stick = centre_of("JoystickV2/JoystickBase");
    h.touch().down(0, stick);
    h.step();
    h.touch().move(0, stick + Vec2(-40, 0));
    h.step(10);
    const Vec2 attack = centre_of("Right_Less/TextureButton3");
    h.touch().down(1, attack);
    // The attack is checked while its finger is still down and the first finger still holds the
    // stick.
    h.step();
    EXPECT_TRUE(g.player_attack_activate) << "the attack went through with the stick held";
    h.touch().up(1, attack);
    h.step();
    EXPECT_EQ(g.velocity_player, Vec2(-1.0f, 0));
    h.touch().up(0);
    // Gives the player a second to come to rest, since the comparison that follows is exact and
    // allows no leftover movement.
    h.step_seconds(1.0);
    const Vec2 rest = player().global_position();
    h.step(10);
    EXPECT_EQ(player().global_position(), rest) << "let go, the player stands";
}

TEST_F(RealPlayer, DashAndBlockReachThePlayerWhichStartsTheirCooldowns) {
    const Vec2 dash = centre_of("Right_Less/TouchScreenButton");
    h.tap(dash.x, dash.y);
    // The tap only reaches the player; the cooldown on the button is the player's answer, so this
    // covers the way there and back.
    EXPECT_EQ(cooldown_of("Right_Less/TouchScreenButton"), "KD");
    h.step_seconds(1.0);
    EXPECT_FALSE(g.dashed);

    const Vec2 block = centre_of("Right_Less/TouchScreenButton2");
    h.touch().down(0, block);
    h.step(2);
    EXPECT_TRUE(g.blocked);
    // Holding for 30 more ticks tells a block tied to the button from one that merely starts on
    // the press.
    h.step(30);
    EXPECT_TRUE(g.blocked) << "the block lasts while the button is held";
    h.touch().up(0, block);
    h.step_seconds(0.3);
    EXPECT_FALSE(g.blocked);
}

TEST_F(RealPlayer, TheBigAttackCoolsItsButtonDown) {
    g.stand_number = 1;
    // Called after the number is set and before the tick, so the HUD ticks with the stand already
    // chosen.
    g.stand_index_check();
    h.step();
    const Vec2 summon = centre_of("Left_Less/StandActivateButton");
    h.tap(summon.x, summon.y);
    h.step_seconds(0.6);
    // Fatal, because the rest of the test is about the big attack with the stand out.
    ASSERT_TRUE(g.stand_activated);
    const Vec2 big = centre_of("Right_Less/BigAttackTextureButton");
    h.tap(big.x, big.y);
    h.step();
    EXPECT_EQ(cooldown_of("Right_Less/BigAttackTextureButton"), "KD");
}

}  // namespace
}  // namespace test
