// The Enemy interface: how long each freeze holds the enemy (a later one
// replaces a running one; the dummy is never held), the gate of the
// reactions to the player's warnings, the foresight dodge, the bomb's
// detonation, the seal's release and Zezid 14's blow.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Timer.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace test {
namespace {

using Call = void (game::EnemyCore::*)();

// The freezes are stored as member function pointers, so one loop can drive every kind of freeze
// on any kind of enemy.
struct FreezeCase {
    const char* what;
    const char* kind;
    Call first;
    Call later;   // called 2 s after the first, or null
    double held;  // seconds from the first call until enemy_block_all clears
};

// In the replacing row the chop's start comes 2 s into a 13 s stop and holds for its own 1 s, so
// the enemy is free at 2 + 1 = 3 s: the later freeze wins even when it is the shorter one. A
// `held` of 0 means the freeze never takes hold.
const FreezeCase kFreezes[] = {
    {"chop's start", "regular", &game::EnemyCore::enemy_timer_start, nullptr, 1},
    {"Zezid 13's time stop", "regular", &game::EnemyCore::enemy_timer_timestop_ob, nullptr, 9},
    {"Zezid 1's time stop", "regular", &game::EnemyCore::enemy_timer_timestop_kv, nullptr, 13},
    {"Zezid 14's time stop", "regular", &game::EnemyCore::enemy_timer_timestop_pf, nullptr, 30},
    {"a chop's start cuts Zezid 1's stop short", "regular",
     &game::EnemyCore::enemy_timer_timestop_kv, &game::EnemyCore::enemy_timer_start, 3},
    {"the dummy is never held", "dummy", &game::EnemyCore::enemy_timer_timestop_kv, nullptr, 0},
    {"nor by Zezid 14's stop", "dummy", &game::EnemyCore::enemy_timer_timestop_pf, nullptr, 0},
};

TEST(EnemyInterface, EachFreezeHoldsForItsTimeAndALaterOneReplacesIt) {
    for (const FreezeCase& c : kFreezes) {
        SCOPED_TRACE(c.what);
        EnemyArena a(c.kind);
        (a.enemy().*c.first)();
        if (c.later) {
            a.seconds(2);
            (a.enemy().*c.later)();
            // Two of the `held` seconds have already passed, so this stops 0.1 s before the end: 3
            // - 2 - 0.1 = 0.9 s more.
            a.seconds(c.held - 2 - 0.1);
        } else if (c.held > 0) {
            a.seconds(c.held - 0.1);
        } else {
            // For an enemy that is never held, one tick is enough to show whether a freeze was
            // raised.
            a.step();
        }
        EXPECT_EQ(a.g.enemy_block_all, c.held > 0) << "still held just before the end";
        // This crosses the end by 0.1 s, so a freeze that lasts too long fails just as one that
        // ends early does.
        a.seconds(0.2);
        EXPECT_FALSE(a.g.enemy_block_all);
    }
}

// Whether warnings of one kind make the enemy block or dash within 100 tries.
bool reacts(EnemyArena& a, void (game::EnemyCore::*warn)()) {
    // One warning need not bring a reaction, so it is repeated, with a tick after each for the
    // answer to show. A block or dash already under way would count as a reaction, so callers
    // expecting one must start from an idle enemy.
    for (int i = 0; i < 100; ++i) {
        (a.enemy().*warn)();
        a.step();
        if (a.enemy().block_activate || a.moves().is_playing()) return true;
    }
    return false;
}

TEST(EnemyInterface, ReactionsWaitForEveryGate) {
    struct Gate {
        const char* what;
        std::function<void(EnemyArena&)> raise;
    };
    // Each gate is raised alone, so every one must be enough by itself. Both checks take about 200
    // ticks, some 3.3 s, which the 13 s freeze and the 60 s timers outlast.
    const Gate kGates[] = {
        {"time stop", [](EnemyArena& a) { a.g.time_stop = true; }},
        {"time erase", [](EnemyArena& a) { a.g.time_erase = true; }},
        {"freeze", [](EnemyArena& a) { a.enemy().enemy_timer_timestop_kv(); }},
        {"stun", [](EnemyArena& a) { a.g.glush_enemy_timer.get()->start(60); }},
        {"hit-stun", [](EnemyArena& a) { a.g.combo_timer.get()->start(60); }},
        {"damage series", [](EnemyArena& a) { a.enemy().passive_damage_running = true; }},
    };
    for (const Gate& gate : kGates) {
        SCOPED_TRACE(gate.what);
        EnemyArena a;
        gate.raise(a);
        a.step();
        EXPECT_FALSE(reacts(a, &game::EnemyCore::pre_bullet));
        EXPECT_FALSE(reacts(a, &game::EnemyCore::pre_attack));
    }
    EnemyArena far;  // the player 150 px away: shots are met, blows are not
    EXPECT_TRUE(reacts(far, &game::EnemyCore::pre_bullet));
    // A new arena is needed here: the block or dash left by the first check would make reacts()
    // return true at once.
    EnemyArena far_again;
    EXPECT_FALSE(reacts(far_again, &game::EnemyCore::pre_attack));
    EnemyArena near;  // 70 px away, the two facing each other
    near.place({520, 250});
    // The sign of the x scale is the facing, so it is set opposite to the player's. The distance
    // alone, 520 - 450 = 70 px, does not make the two face each other.
    near.enemy().set_scale({-float(near.g.player_scale), near.enemy().scale().y});
    EXPECT_TRUE(reacts(near, &game::EnemyCore::pre_attack));
}

// Freeze and stun start together but end apart: the checks fall at 1.9 s, 2.1 s and 3.1 s, so
// between the last two the enemy is no longer frozen but still stunned.
TEST(EnemyInterface, TheForesightDodgeFreezesTwoSecondsAndStunsThree) {
    EnemyArena a;
    a.g.sorvane_enabled = true;
    // Both flags are raised first, so that the dodge is seen to cancel an attack and a combo in
    // progress.
    a.enemy().attack_act = a.enemy().combo_enabled = true;
    a.enemy().sorvane_end();
    EXPECT_FALSE(a.g.sorvane_enabled);
    EXPECT_FALSE(a.enemy().attack_act);
    EXPECT_FALSE(a.enemy().combo_enabled);
    a.seconds(1.9);
    EXPECT_TRUE(a.g.enemy_block_all);
    a.seconds(0.2);
    EXPECT_FALSE(a.g.enemy_block_all);
    EXPECT_FALSE(a.g.combo_timer.is_stopped());
    a.seconds(1);
    EXPECT_TRUE(a.g.combo_timer.is_stopped());
}

TEST(EnemyInterface, SpecialHitsOfTheAbilityButtons) {
    {
        SCOPED_TRACE("bomb detonation");
        EnemyArena a;
        a.g.bomb_enemy_activated = true;
        a.g.enemy_current_status = {3};
        a.enemy().kaboom_cv_enemy();
        // The status must still be there at 0.1 s and gone by 0.3 s: the detonation acts after a
        // short delay, not within the call.
        a.seconds(0.1);
        EXPECT_EQ(a.g.enemy_current_status, std::vector<int64_t>{3});
        a.seconds(0.2);
        EXPECT_TRUE(a.g.enemy_current_status.empty());
        EXPECT_FALSE(a.g.bomb_enemy_activated);
        EXPECT_TRUE(a.g.enemy_block_all) << "frozen for the detonation's 2 s";
    }
    {
        SCOPED_TRACE("seal release");
        EnemyArena a;
        a.g.simvol_enemy_activated = true;
        a.enemy().ohlushenie_m1_enemy();
        // The seal is spent within the call, before any tick, while its damage arrives in steps
        // over the following seconds.
        EXPECT_FALSE(a.g.simvol_enemy_activated);
        EXPECT_FALSE(a.g.glush_enemy_timer.is_stopped()) << "a 1 s stun";
        a.seconds(3);
        EXPECT_NEAR(a.g.damage_for_enemy_counts, 5, 1e-9) << "25 steps of 0.2";
    }
    {
        SCOPED_TRACE("Zezid 14's blow");
        EnemyArena a;
        a.enemy().cringe_pf_go();
        // The 50 must not land at once: nothing is counted at 0.1 s, and the whole amount is there
        // by 0.4 s.
        a.seconds(0.1);
        EXPECT_EQ(a.g.damage_for_enemy_counts, 0);
        a.seconds(0.3);
        EXPECT_NEAR(a.g.damage_for_enemy_counts, 50, 1e-9);
    }
}

}  // namespace
}  // namespace test
