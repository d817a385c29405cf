// The training dummy: every loss goes into the training total and off its
// health, unboosted and halved only by a time stop; it never dies, never
// hurts, never counts a fight hit; its knockback follows the last shot's
// facing, a chop turns it toward the player, and its dodge holds nothing
// but the 2 s that a freeze may cut short.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Timer.h"
#include "engine/ui/ProgressBar.h"
#include "game/enemies/TrenirovkaEnemy.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace test {
namespace {

using game::HurtBox;

// One hit on a fresh dummy, with the Zezid, the time stop and the damage boost set before it
// lands.
struct DummyCase {
    const char* what;
    const char* group;
    HurtBox box;
    int64_t stand;
    bool in_time_stop;
    double boost;
    double loss;       // everything the hit takes, series included
    // The text is compared only when it is not empty, as the number left by a series is that of
    // its last step and not of the whole loss.
    const char* text;  // the damage number, "" where a series leaves its last step
    const char* move;  // the keyed move it starts, "" for none
};

// The boost of 50 changes nothing: the punch still takes 1.5. In a time stop the knife takes 1 and
// the bare hand 0, where the regular enemy loses 3 and 1 without one; the 0 is still shown, as
// "-0".
const DummyCase kDummy[] = {
    {"punch", "StandAttack", HurtBox::Upper, 0, false, 0, 1.5, "-1.5", "DamageDefault"},
    {"punch with Zezid 13", "StandAttack", HurtBox::Upper, 13, false, 0, 2, "-2", "DamageDefault"},
    {"punch after a damage food", "StandAttack", HurtBox::Upper, 0, false, 50, 1.5, "-1.5",
     "DamageDefault"},
    {"block-breaking punch", "StandAttackBig", HurtBox::Upper, 0, false, 0, 3, "-3",
     "DamageDefault"},
    {"tree", "PbTree", HurtBox::Upper, 0, false, 0, 6, "-6", "JumpEnemy"},
    {"wind symbol", "Mundrel2SimvolWind", HurtBox::Lower, 0, false, 0, 4, "-4", "BigJumpEnemy"},
    {"spinning nail", "SpinNail", HurtBox::Upper, 0, false, 0, 4, "", ""},
    {"spinning ball", "SpinBall", HurtBox::Upper, 0, false, 0, 4, "", ""},
    {"knife in a time stop", "KnifeKV", HurtBox::Upper, 0, true, 0, 1, "-1", ""},
    {"bare hand in a time stop", "AttackPlayerArea", HurtBox::Upper, 0, true, 0, 0, "-0", ""},
};

TEST(TrainingDummy, EveryLossGoesIntoTheTotalAndNothingElse) {
    for (const DummyCase& c : kDummy) {
        SCOPED_TRACE(c.what);
        EnemyArena a("dummy");
        a.g.stand_number = c.stand;
        a.g.damage_boost = c.boost;
        a.g.time_stop = c.in_time_stop;
        a.hit(c.group, c.box);
        std::string moved;
        // Watches for 24 ticks, 0.4 s, and keeps the first keyed move, since a short one may be
        // over before the checks below.
        for (int t = 0; t < 24 && moved.empty(); ++t) {
            a.step();
            if (a.moves().is_playing()) moved = a.moves().current_animation();
        }
        // The time stop is lifted and the watch repeated, so a move that was only held back would
        // show now. The time stop rows expect none in either watch.
        a.g.time_stop = false;
        for (int t = 0; t < 24 && moved.empty(); ++t) {
            a.step();
            if (a.moves().is_playing()) moved = a.moves().current_animation();
        }
        EXPECT_EQ(moved, c.move);
        // Long enough for a series to deal its last step before the sums are compared.
        a.seconds(6);
        EXPECT_NEAR(a.g.all_damage_tren, c.loss, 1e-9);
        // A fresh dummy stands at -1, so a punch of 1.5 leaves it at -2.5. The shared
        // `enemy_health` has to follow the dummy's own value.
        EXPECT_NEAR(a.enemy().health, -1 - c.loss, 1e-9);
        EXPECT_NEAR(a.g.enemy_health, -1 - c.loss, 1e-9);
        if (*c.text) {
            EXPECT_EQ(a.g.damage_text, c.text);
        }
        EXPECT_EQ(a.g.popadania, 0) << "no fight counter";
        EXPECT_EQ(a.g.damage_for_enemy_counts, 0);
        EXPECT_EQ(a.g.count_default_hit, 0);
    }
}

// Thirty punches of 3 make 90, which takes the health from -1 to -91. A regular enemy has lost at
// 0 or below; here the scene stays, the player keeps the hearts and is not locked, and the bar
// stays at 100 of 100.
TEST(TrainingDummy, NeverDiesNeverHurtsAndShowsAFullBar) {
    EnemyArena a("dummy");
    const double hearts = a.g.heart_points;
    EXPECT_EQ(a.g.enemy_health, -1) << "a fresh dummy";
    for (int i = 0; i < 30; ++i) {
        a.hit("StandAttackBig");
        a.seconds(0.3);
    }
    a.seconds(3);
    EXPECT_NEAR(a.g.all_damage_tren, 90, 1e-9);
    EXPECT_NEAR(a.g.enemy_health, -91, 1e-9);
    auto* bar = a.enemy().get_node_as<engine::ProgressBar>("Frame/Texture/HealthBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_EQ(bar->max_value(), 100);
    EXPECT_EQ(a.h.scene_name(), "TrainingArena") << "no win screen follows";
    EXPECT_EQ(a.g.heart_points, hearts);
    EXPECT_FALSE(a.g.player_block_all);
}

// The push is 6 px from x 600, so it ends at 594 or 606. Only "right" sends the dummy right;
// "None" counts as left.
TEST(TrainingDummy, KnockbackGoesTheWayOfTheLastShot) {
    struct Push {
        const char* last_shot;
        float player_x;
        float end_x;
    };
    const Push kPushes[] = {
        {"None", 450, 594}, {"left", 450, 594},  {"right", 450, 606},
        {"None", 750, 594}, {"right", 750, 606},
    };
    for (const Push& p : kPushes) {
        SCOPED_TRACE(testing::Message() << p.last_shot << ", player at " << p.player_x);
        EnemyArena a("dummy");
        a.h.node_as<engine::Node2D>("YSorting/GGPlayer")->set_global_position({p.player_x, 250});
        // The player always faces the dummy, so its facing disagrees with the push in some rows:
        // at 450 it faces right, yet a last shot to the left ends at 594. This shows that the
        // facing is not what decides.
        a.g.player_direct = p.player_x < 600 ? "right" : "left";
        a.g.pre_bullet_direct = p.last_shot;
        a.step();
        a.hit("StandAttack");
        a.step(2);
        EXPECT_EQ(a.moves().current_animation(), "DamageDefault");
        EXPECT_FLOAT_EQ(a.key("DamageDefault", 1).x, p.end_x);
    }
}

// Two punches of 1.5 make 3. If the knockback shut the dummy's intake, the total would stay at
// 1.5.
TEST(TrainingDummy, ASecondPunchLandsDuringTheFirstKnockback) {
    EnemyArena a("dummy");
    a.hit("StandAttack");
    a.step(3);
    ASSERT_TRUE(a.moves().is_playing());
    a.hit("StandAttack");
    a.seconds(1);
    EXPECT_NEAR(a.g.all_damage_tren, 3, 1e-9);
}

TEST(TrainingDummy, AChopTurnsItTowardThePlayer) {
    for (float player_x : {450.0f, 750.0f}) {
        SCOPED_TRACE(player_x);
        EnemyArena a("dummy");
        a.h.node_as<engine::Node2D>("YSorting/GGPlayer")->set_global_position({player_x, 250});
        // The chop's row answers to Zezid 8 only; with another number the hit would do nothing.
        a.g.stand_number = 8;
        a.step();
        a.hit("StandAttackSecond");
        a.seconds(0.3);  // the chop row's own waits come first
        EXPECT_EQ(a.enemy().direct_text, player_x < 600 ? "Left" : "Right");
        a.seconds(6);
        EXPECT_NEAR(a.g.all_damage_tren, 16, 1e-9);
    }
}

// In the plain case the freeze is ended before the dodge, so nothing can cut the hold: it lasts at
// 1.5 s and is over at 2.1 s. In the other case the freeze of 1 s runs out during the hold and
// releases the dummy early, so it is already free at 1.5 s.
TEST(TrainingDummy, TheForesightDodgeHoldsTwoSecondsUnlessAFreezeEndsFirst) {
    for (bool freeze_ends : {false, true}) {
        SCOPED_TRACE(freeze_ends ? "a freeze ends during the hold" : "plain");
        EnemyArena a("dummy");
        a.enemy().enemy_timer_start();  // 1 s, which holds the dummy not at all
        a.g.sorvane_enabled = true;
        if (!freeze_ends) a.enemy().enemy_block_timer_end();
        a.enemy().sorvane_end();
        EXPECT_FALSE(a.g.sorvane_enabled);
        a.seconds(1.5);
        EXPECT_EQ(a.g.enemy_block_all, !freeze_ends);
        a.seconds(0.6);
        EXPECT_FALSE(a.g.enemy_block_all);
        EXPECT_TRUE(a.g.combo_timer.is_stopped()) << "no hit-stun of the regular dodge";
    }
}

// The scale returns to 1 even while a time erase is on, and the erase itself is left running.
TEST(TrainingDummy, TheEndOfColdPutsTheTimeScaleBack) {
    EnemyArena a("dummy");
    a.g.time_erase = true;
    a.g.enemy_time_scale = 0.1;
    a.enemy().cold_end_timer();
    EXPECT_EQ(a.g.enemy_time_scale, 1);
    EXPECT_TRUE(a.g.time_erase);
}

TEST(TrainingDummy, TheTreeHopComesEvenDuringASeries) {
    EnemyArena a("dummy");
    a.hit("SpinBall");
    a.seconds(0.2);
    a.hit("PbTree");
    // Looks for the move by name, because a series is running at the same time. The total of 10
    // then shows that neither hit cancelled the other.
    bool hopped = false;
    for (int t = 0; t < 24 && !hopped; ++t) {
        a.step();
        hopped = a.moves().current_animation() == "JumpEnemy";
    }
    EXPECT_TRUE(hopped);
    a.seconds(4);
    EXPECT_NEAR(a.g.all_damage_tren, 4 + 6, 1e-9);
}

TEST(TrainingDummy, AStopRequestEndsTheRunningSeriesOnly) {
    EnemyArena a("dummy");
    a.hit("SpinBall");  // 5 steps of 0.8, 0.5 s apart
    a.seconds(0.6);
    // Two steps have landed by 0.6 s, 2 x 0.8 = 1.6, and the third is due at about 1 s. The
    // request has to be cleared once it has ended the series, or it would end the next one too.
    a.enemy().signal_to_stop_passive_damage = true;  // as the ice symbol asks
    a.seconds(3);
    EXPECT_NEAR(a.g.all_damage_tren, 1.6, 1e-9) << "two steps, then the request ends it";
    EXPECT_FALSE(a.enemy().signal_to_stop_passive_damage);
    a.hit("SpinBall");
    a.seconds(3);
    EXPECT_NEAR(a.g.all_damage_tren, 1.6 + 4, 1e-9) << "the next series runs in full";
}

// `block_full` chooses the look at rest only. A hit shows "Hit" in both cases, so the choice must
// not be forced over it while the dummy is being hit.
TEST(TrainingDummy, ItStandsInTheLookItsSceneAsks) {
    for (bool block_full : {false, true}) {
        SCOPED_TRACE(block_full ? "block_full" : "plain");
        EnemyArena a("dummy");
        a.h.node_as<game::TrenirovkaEnemy>("YSorting/Enemy")->block_full = block_full;
        a.step();
        EXPECT_EQ(a.enemy().body_animations()->current_animation(), block_full ? "Attack" : "Idle");
        a.hit("StandAttack");
        a.step(3);
        EXPECT_EQ(a.enemy().body_animations()->current_animation(), "Hit") << "not while hit";
    }
}

}  // namespace
}  // namespace test
