// Rage below half health, once; the death cutscene and the win's rewards; the
// lose road; the player's time powers kept off while a boss cutscene runs.
#include <gtest/gtest.h>

#include "tests/game/boss/BossFixture.h"

namespace test {
namespace {

// Rage needs health strictly below 150: 150.0 stays calm and 149.5 sets it off on the next tick.
TEST(BossRage, StartsBelowHalfHealthOnlyAndOnce) {
    for (const double health : {150.0, 149.5}) {
        BossArena arena;
        arena.free_boss();
        arena.boss().health = health;
        arena.step();
        EXPECT_EQ(arena.boss().rage_mode, health < 150) << health;
    }
    BossArena arena;
    arena.free_boss();
    arena.boss().health = 140;
    arena.step();
    ASSERT_TRUE(arena.boss().rage_mode);
    EXPECT_EQ(arena.g.enemy_speed_boost, 20);
    EXPECT_EQ(arena.g.enemy_damage_boost, 20);
    EXPECT_TRUE(arena.g.enemy_cutscene_activate);
    EXPECT_TRUE(arena.g.interface_disabled);
    arena.seconds(3.8);
    EXPECT_TRUE(arena.g.rage_mod_white_screen_activate);
    // Now 12.8 s after the rage began, just past the end of its cutscene.
    arena.seconds(9);
    EXPECT_FALSE(arena.g.enemy_cutscene_activate) << "open again after about 12.3 s";
    EXPECT_EQ(arena.boss().speed, 140);
    // Cleared by hand so that a second rage would show by raising it again; health is still below
    // half, so only the once-only rule holds it back.
    arena.g.rage_mod_white_screen_activate = false;
    arena.boss().health = 100;
    arena.seconds(1);
    EXPECT_FALSE(arena.g.rage_mod_white_screen_activate) << "no second rage";
}

// free_boss() is left out because it would end the freeze. The boss dies 5 s in, and the next 9 s
// carry the clock to 14 s, past the 13 s freeze, so a rage merely postponed would show itself
// here.
TEST(BossRage, WaitsOutAFreezeAndNeverStartsOnABossKilledMeanwhile) {
    BossArena arena;
    arena.boss().start_freeze(13);
    arena.boss().health = 140;
    arena.seconds(5);
    EXPECT_FALSE(arena.boss().rage_mode) << "the freeze holds the rage back";
    arena.boss().health = 0;
    arena.seconds(9);
    EXPECT_FALSE(arena.boss().rage_mode);
    EXPECT_EQ(arena.g.enemy_damage_boost, 0);
    EXPECT_FALSE(arena.g.rage_mod_white_screen_activate);
}

// The powers are switched on after the rage has started, as if the player used them during the
// cutscene. A single tick must undo them all and bring the enemies' time scale back to 1.
TEST(BossRage, CutsceneKeepsThePlayersTimePowersOff) {
    BossArena arena;
    arena.free_boss();
    arena.boss().health = 140;
    arena.step();
    arena.g.time_stop = true;
    arena.g.time_erase = true;
    arena.g.enemy_time_scale = 0.1;
    arena.g.sorvane_enabled = true;
    arena.step();
    EXPECT_FALSE(arena.g.time_stop);
    EXPECT_FALSE(arena.g.time_erase);
    EXPECT_EQ(arena.g.enemy_time_scale, 1);
    EXPECT_FALSE(arena.g.sorvane_enabled);
}

// Each condition has its own trace: quest 6 sets varkon_kill, stand 2 gives achievement 14, and
// luck decides the hairband in the reward text.
struct Win {
    const char* what;
    double lucky;
    bool quest6;
    int64_t stand;
    bool both_down;
    bool hairband;
};

const Win kWins[] = {
    {"plain win", 0, false, 1, false, false},
    {"with luck 100 the hairband always drops", 100, true, 2, false, true},
    {"both down is a win", 100, false, 2, true, true},
};

// Money is the marker for the moment of reward: it must be unchanged 17.6 s after the tick that
// sees the death and raised by 25000 at 18.2 s. The fight itself closes on the first tick, with
// activate_angry off and the player blocked.
TEST(BossEnd, DeathCutsceneThenRewardsAndDawnAfterSeventeenAndAHalfSeconds) {
    for (const Win& w : kWins) {
        BossArena arena;
        arena.free_boss();
        arena.g.lucky_boost = w.lucky;
        arena.g.stand_number = w.stand;
        if (w.quest6) arena.g.quests.push_back(engine::Dict{{"ID", int64_t(6)}});
        const int64_t money = arena.g.money;
        arena.boss().rage_mode = true;
        arena.boss().health = 0;
        // Both reach zero before the same tick, so the win has to be decided before the loss.
        if (w.both_down) arena.g.heart_points = 0;
        arena.step();
        EXPECT_FALSE(arena.boss().activate_angry) << w.what;
        EXPECT_TRUE(arena.g.player_block_all) << w.what;
        arena.seconds(0.6);
        EXPECT_TRUE(arena.g.enemy_cutscene_activate) << w.what;
        EXPECT_TRUE(arena.g.interface_disabled) << w.what;
        arena.seconds(17.0);
        EXPECT_EQ(arena.g.money, money) << w.what << ": nothing paid before 17.5 s";
        arena.seconds(0.6);
        EXPECT_EQ(arena.g.money, money + 25000) << w.what;
        EXPECT_EQ(arena.g.day_night_animation_second, 260) << w.what;
        EXPECT_EQ(arena.g.varkon_kill, w.quest6) << w.what;
        EXPECT_TRUE(arena.g.completed_acvivements[20]) << w.what;
        EXPECT_EQ(bool(arena.g.completed_acvivements[14]), w.stand == 2) << w.what;
        // The whole text is compared, so a hairband that should not have dropped fails the row
        // just as a missing one does.
        EXPECT_EQ(arena.g.enemy_collision_stats.get("REWARD_TEXT").as_string(),
                  w.hairband ? "+25000$, +1 ободок варкон" : "")
            << w.what;
    }
}

// The limit includes 5 itself: 5.0 earns achievement 36 and 5.1 does not. Without free_boss() the
// boss is still in its opening stun, and the loss must be noticed all the same, on the first tick.
TEST(BossEnd, LoseAtOnceWithTheNarrowLossAchievementAtFiveOrLess) {
    for (const double health : {5.0, 5.1}) {
        BossArena arena;
        arena.boss().health = health;
        arena.g.heart_points = 0;
        arena.step();
        EXPECT_FALSE(arena.boss().activate_angry);
        EXPECT_TRUE(arena.g.player_block_all);
        EXPECT_EQ(bool(arena.g.completed_acvivements[36]), health <= 5) << health;
    }
}

}  // namespace
}  // namespace test
