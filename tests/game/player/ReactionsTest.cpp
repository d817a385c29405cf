// The block, the blows of the enemy (knockback, the hold that follows, the
// empty blow), the freeze timer and the boss's calls.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using Reactions = PlayerFixture;

// A point on the screen for the touch driver, not a place in the arena, so it stays put however
// the player moves.
const Vec2 kBlockButton{560, 290};

bool item_box_on(Arena& a) {
    return !a.player().get_node_as<engine::CollisionShape>("ItemBox/Shape")->disabled;
}

// At 60 ticks a second a tenth is six ticks. The block must still stand six ticks after the finger
// lifts and be down after eight, which leaves the timer a tick of play on either side.
TEST_F(Reactions, TheBlockHoldsWhileItsButtonIsHeldAndATenthAfter) {
    h.touch().down(0, kBlockButton);
    step();
    call("block");  // the button calls it every tick while held and not blocking
    EXPECT_TRUE(g.blocked);
    EXPECT_EQ(body().current_animation(), "Block");
    // The walk input stays set to the end of the test. It moves nothing while the block stands,
    // and the last step needs no new input to show the player walking again.
    g.velocity_player = {1, 0};
    step(30);
    EXPECT_EQ(pos().x, 450);
    EXPECT_TRUE(g.blocked);
    h.touch().up(0, kBlockButton);
    step(6);
    EXPECT_TRUE(g.blocked);
    step(2);
    EXPECT_FALSE(g.blocked);
    step();
    EXPECT_GT(pos().x, 450);
}

TEST_F(Reactions, TheReleaseWaitsOutTheBossTimeStop) {
    call("block");  // no finger on the button: released at once
    // The tenth of a second would run out ten times over in the next second, so a block that still
    // stands shows that the release does not run during the stop.
    g.enemy_time_stop = true;
    seconds(1);
    EXPECT_TRUE(g.blocked);
    g.enemy_time_stop = false;
    seconds(0.2);
    EXPECT_FALSE(g.blocked);
}

// The third argument of player_damage is what breaks the block here. A blow of 3 on a raised block
// costs 3 / 2 = 1 in whole numbers, so 100 becomes 99.
TEST_F(Reactions, ABrokenBlockCannotBeRaisedForFiveSeconds) {
    call("block");
    enemy().player_damage(3, 65, true);
    EXPECT_FALSE(g.blocked);
    EXPECT_EQ(g.heart_points, 99);  // half of 3, as a whole number
    seconds(1);
    // This refused call must not start the wait again. The next one comes 1 + 4.1 = 5.1 s after
    // the blow and is accepted only if the five seconds still count from the blow itself.
    call("block");
    EXPECT_FALSE(g.blocked);
    seconds(4.1);
    call("block");
    EXPECT_TRUE(g.blocked);
}

TEST_F(Reactions, AKnockbackMovesTheReelingPlayerAndTheBlowHoldsIt) {
    g.enemy_direct = "Left";
    call("on_dash_activate");  // a dash cut short by the blow
    step();
    // Read after the dash has had its tick, so that the 65 px are measured from where the blow
    // lands and not from where the dash began.
    const Vec2 from = g.player_pos;
    enemy().player_damage(1.5, 65, false);
    EXPECT_TRUE(g.attacked);
    EXPECT_FALSE(g.dashed);
    EXPECT_EQ(body().current_animation(), "Hit");
    EXPECT_EQ(g.player_direct, "right") << "turned towards the enemy";
    step();
    EXPECT_FALSE(item_box_on(*this));
    seconds(0.3);
    EXPECT_FALSE(g.attacked);
    EXPECT_TRUE(item_box_on(*this));
    EXPECT_NEAR(pos().x, from.x - 65, 0.01f);
    // With no block raised the blow is neither halved nor rounded: 100 - 1.5 = 98.5.
    EXPECT_EQ(g.heart_points, 98.5);
    // Held for the enemy's 0.65 s, whoever lets go meanwhile.
    g.velocity_player = {1, 0};
    // Each pass drops the flag by hand and the tick must raise it again, so the hold is renewed
    // every tick and not set just once. The blow is 1 + 18 + 15 = 34 ticks old after the loop,
    // short of the 39 that 0.65 s takes; six more pass that mark.
    for (int t = 0; t < 15; ++t) {
        g.player_block_all = false;
        step();
        EXPECT_TRUE(g.player_block_all);
    }
    const Vec2 held = pos();
    EXPECT_EQ(held.x, from.x - 65);
    step(6);
    EXPECT_FALSE(g.player_block_all);
    step(2);
    EXPECT_GT(pos().x, held.x);
}

// The full 65 px would carry the player from 100 to 35. Ending at 85 means that only 15 px were
// travelled before the bound stopped it.
TEST_F(Reactions, ABlockedBlowStillMovesButDoesNotReel) {
    call("block");
    g.enemy_direct = "Left";
    place({100, 250});
    enemy().player_damage(3, 65, false);
    EXPECT_FALSE(g.attacked);
    EXPECT_EQ(body().current_animation(), "BlockHit");
    seconds(0.4);
    EXPECT_NEAR(pos().x, 85, 0.01f) << "35 px short of the left bound";
    EXPECT_EQ(g.heart_points, 99);
}

// A blow with a distance of 0 plays Hit without setting attacked. The six ticks between the two
// blows move both animations on, so that a restart shows as a smaller position and a run-on as a
// larger one.
TEST_F(Reactions, AnEmptyBlowRestartsTheSoundNotTheHit) {
    auto* damage = player().get_node_as<engine::AnimationPlayer>("DAMAGE");
    enemy().player_damage(1, 0, false);
    EXPECT_EQ(body().current_animation(), "Hit");
    EXPECT_FALSE(g.attacked);
    step(6);
    const double hit_at = body().current_position();
    const double sound_at = damage->current_position();
    enemy().player_damage(1, 0, false);
    step();
    EXPECT_GT(body().current_position(), hit_at) << "Hit runs on";
    EXPECT_LT(damage->current_position(), sound_at) << "the sound starts again";
    EXPECT_EQ(pos().x, 450);
}

TEST_F(Reactions, TheBossTimeStopFreezesBothAnimationsAndStartsTheHoldOver) {
    summon(1);
    call("time_stop_player");
    step();
    EXPECT_TRUE(g.player_block_all);
    EXPECT_EQ(body().speed_scale, 0);
    EXPECT_EQ(zezid().speed_scale, 0);
    seconds(10);
    call("time_stop_player");  // a second stop during the first
    // This is 22.9 s after the first stop but only 12.9 s after the second. A hold that counted
    // from the first would have ended long before, so the second call must have started the 13 s
    // again.
    seconds(12.9);
    EXPECT_TRUE(g.player_block_all);
    EXPECT_EQ(body().speed_scale, 0);
    seconds(0.4);
    EXPECT_FALSE(g.player_block_all);
    EXPECT_EQ(body().speed_scale, 1);
    EXPECT_EQ(zezid().speed_scale, 1);
}

TEST_F(Reactions, TheFreezeEndsOnlyWhenNothingElseHoldsThePlayer) {
    call("player_visible");
    step();
    EXPECT_TRUE(g.player_block_all);
    g.dialog_activate = true;
    seconds(3.1);
    EXPECT_TRUE(g.player_block_all) << "left for the dialog to release";
    g.dialog_activate = false;
    // Hiding and showing the player starts a second freeze. It runs its 3 s with no dialog open,
    // so this time the timer itself lets the player go.
    call("player_invisible");
    EXPECT_FALSE(player().visible());
    call("player_visible");
    EXPECT_TRUE(player().visible());
    seconds(3.1);
    EXPECT_FALSE(g.player_block_all);
}

TEST_F(Reactions, TheBossCutscenesClearTheFightStateAndHoldThePlayer) {
    for (const char* cutscene : {"rage_mod_cutscene", "death_varkon_cutscene"}) {
        SCOPED_TRACE(cutscene);
        // Each cutscene gets its own arena, because the first one leaves its flags and its 13 s
        // hold behind.
        Arena a;
        a.summon(1);
        a.call("on_attack_activate");
        a.g.barrage_activate = a.g.blocked = a.g.player_block_attack = true;
        // The one flag that the cutscene must raise instead of lower, so it starts out false.
        a.g.dostup_combo = false;
        a.call(cutscene);
        EXPECT_FALSE(a.g.player_attack_activate || a.g.barrage_activate || a.g.blocked ||
                     a.g.dashed || a.g.attacked || a.g.player_block_attack);
        EXPECT_TRUE(a.g.dostup_combo);
        EXPECT_EQ(a.zezid().current_animation(), "LeftIdle");
        a.seconds(12.9);
        EXPECT_TRUE(a.g.player_block_all);
        a.seconds(0.2);
        EXPECT_FALSE(a.g.player_block_all);
    }
}

TEST_F(Reactions, ACutsceneThatCutsASummonShortCompletesIt) {
    choose_stand(2);
    step();
    call("on_stand_activate");
    // Five ticks leave the summon under way, with the Zezid not yet counted as present.
    step(5);
    call("rage_mod_cutscene");
    EXPECT_FALSE(player().stand_activate_activated);
    EXPECT_TRUE(g.stand_activated);
    // The player's own flag is checked straight after the call, the shared one of the same name
    // only after a tick.
    step();
    EXPECT_FALSE(g.stand_activate_activated) << "the Zezid's attacks are not barred";
}

TEST_F(Reactions, WarningsReachTheEnemyAndNailStandsWarnOnlyWithANail) {
    call("preduprejenie_for_enemy_before_attack");
    call("preduprejenie_for_enemy_before_bullet");
    choose_stand(4);
    // Ten places, all 0, mean no nail is ready. The whole call list is compared below, so a third
    // warning would fail the test just as a missing one would.
    g.nail_count.assign(10, 0);
    call("preduprejenie_for_enemy_before_bullet");
    EXPECT_EQ(enemy().calls, (std::vector<std::string>{"pre_attack", "pre_bullet"}));
}

}  // namespace
}  // namespace test
