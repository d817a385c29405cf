// Zezid 10's charged bubble in the training arena: the hold makes the
// swelling bubble at the shot marker; let go early it bursts where it is and
// clears its flags, held to the end it fades by its own animation.
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Node2D.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/projectiles/BulletAttack.h"
#include "tests/game/player/AbilityStage.h"

namespace test {
namespace {

// The stage is a base class and gtest builds a new fixture for each test, so every test begins
// with its own scene, flags and counters.
class Brisolde : public ::testing::Test, public AbilityStage {
protected:
    Brisolde() { ready_zezid(game::zezid::Brisolde); }

    // Looked up anew on each call, so a null result is how the tests see that the swelling bubble
    // has gone.
    engine::Node2D* charging() const {
        return h.node_as<engine::Node2D>("YSorting/BubbleBulletStart");
    }
    game::BulletAttack* bubble() const { return h.node_as<game::BulletAttack>("BulletAttack"); }
};

TEST_F(Brisolde, TheBubbleDriftsFromTheShotMarkerAndPopsOnTheDummyOnce) {
    const int64_t attacks = g.count_attacks;
    const engine::Vec2 from =
        player().get_node_as<engine::Node2D>("GarrowinBulletCreate")->global_position();
    press(1);
    step();
    game::BulletAttack* b = bubble();
    ASSERT_NE(b, nullptr) << "on the scene root";
    EXPECT_EQ(b->kind().damage_group, "BubbleEyes") << "its flags were set before it entered";
    EXPECT_EQ(g.count_attacks, attacks + 2) << "the button's and the handler's";
    EXPECT_EQ(button(1).cooldown_name(), "KD_BubbleEyes_BRS") << "the handler starts it";
    seconds(0.5);
    // At 83.3 px/s, half a second covers about 41.7 px; the 3 px of slack takes in the tick
    // already stepped after the press.
    EXPECT_NEAR(b->global_position().x - from.x, 83.3 * 0.5, 3.0);
    seconds(2.4);
    EXPECT_EQ(contacts_of("BubbleEyes"), 1u);
    seconds(1);
    EXPECT_EQ(bubble(), nullptr) << "popped and gone";
}

TEST_F(Brisolde, ACompletedHoldFiresTheChargedBubbleThroughTheDummy) {
    const int64_t attacks = g.count_attacks;
    press(2);
    seconds(1.0);
    game::BulletAttack* b = bubble();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->kind().damage_group, "BubbleOstravel");
    EXPECT_EQ(g.count_attacks, attacks + 2) << "the hold's and the shot's";
    EXPECT_EQ(button(2).cooldown_name(), "KD_BubbleOstravel_BRS");
    seconds(2);
    EXPECT_EQ(contacts_of("BubbleOstravel"), 1u);
    // Comparing with the pointer taken before the contact shows that the same bubble outlived its
    // hit, where the one from button 1 is gone after its own.
    EXPECT_EQ(bubble(), b) << "it flies on through";
}

TEST_F(Brisolde, TheHoldSwellsABubbleAtTheShotMarker) {
    press(2);
    step();
    EXPECT_EQ(player().body_animations()->current_animation(), "GarrowinAct1Nail");
    engine::Node2D* bubble = charging();
    ASSERT_NE(bubble, nullptr) << "under the player's parent";
    EXPECT_EQ(bubble->global_position(),
              player().get_node_as<engine::Node2D>("GarrowinBulletCreate")->global_position());
    EXPECT_EQ(bubble->z_index, 1);
    EXPECT_TRUE(g.bubble_go_ostravel_start_activate);
}

TEST_F(Brisolde, LetGoEarlyTheBubbleBurstsWhereItIs) {
    press(2);
    seconds(0.5);
    // Copied while the bubble still exists: two ticks after the release the lookup gives null, and
    // there would be no node left to ask for the place of the burst.
    const engine::Vec2 at = charging()->global_position();
    release(2);
    step(2);
    EXPECT_EQ(charging(), nullptr);
    auto* burst = h.node_as<engine::Node2D>("YSorting/Explosion");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->global_position(), at);
    EXPECT_FALSE(g.bubble_go_ostravel_start_activate);
    EXPECT_FALSE(g.bubble_ost_stop);
    seconds(3);
    EXPECT_EQ(count("Explosion"), 0u) << "the burst goes too";
}

TEST_F(Brisolde, HeldToTheEndTheBubbleFadesByItself) {
    press(2);
    // The bubble is still swelling at 0.9 s. The release comes at 1.2 s, after the hold is
    // complete: the test of the completed hold already finds its shot at 1.0 s. Releasing sooner
    // would take the burst path instead.
    seconds(0.9);
    EXPECT_NE(charging(), nullptr);
    seconds(0.3);
    release(2);
    step();
    EXPECT_EQ(charging(), nullptr);
    EXPECT_EQ(count("Explosion"), 0u) << "no burst for a completed hold";
    EXPECT_FALSE(g.bubble_go_ostravel_start_activate);
}

}  // namespace
}  // namespace test
