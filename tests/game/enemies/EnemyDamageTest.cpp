// The core's arithmetic: the loss by amount, block, time-stop wait and damage
// boost, with the whole-number halving; the damage number's text; the end of
// a time erase; the hit-stun that the evasion window shortens.
#include <gtest/gtest.h>

#include "engine/core/Timer.h"
#include "game/enemies/Amount.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace test {
namespace {

using game::Amount;
using game::real;
using game::whole;

// `amount` is the hit before any reduction; `loss` and `text` are what must be counted and shown
// after it.
struct LossCase {
    Amount amount;
    bool blocking;
    bool in_time_stop;
    double boost;
    double loss;
    const char* text;
};

// A block or a time stop halves the amount and both together leave a third, rounding down when it
// is whole: 5 gives 2, 2 under both gives 0, but real 1.5 under both gives 0.5. The boost is a
// percentage of the unreduced amount, added afterwards: whole 5 blocked at 10 is 2 + 0.5 = 2.5,
// and whole 1 blocked at 20 is 0 + 0.2.
const LossCase kLosses[] = {
    {whole(5), false, false, 0, 5, "-5"},     {whole(5), true, false, 0, 2, "-2"},
    {whole(5), true, false, 10, 2.5, "-2.5"}, {whole(3), false, true, 0, 1, "-1"},
    {whole(1), true, false, 20, 0.2, "-0.2"}, {whole(2), true, true, 0, 0, "-0"},
    {whole(2), true, true, 50, 1, "-1"},      {whole(15), true, true, 0, 5, "-5"},
    {whole(50), false, true, 0, 25, "-25"},   {real(7.5), false, true, 0, 3.75, "-3.75"},
    {real(1.5), true, true, 0, 0.5, "-0.5"},  {real(0.25), false, false, 0, 0.25, "-0.25"},
    {whole(0), false, false, 100, 0, "-0"},
};

TEST(EnemyDamage, LossByBlockTimeStopAndBoost) {
    for (const LossCase& c : kLosses) {
        SCOPED_TRACE(testing::Message()
                     << c.amount.value << (c.blocking ? " blocked" : "")
                     << (c.in_time_stop ? " in a time stop" : "") << " boost " << c.boost);
        EnemyArena a;
        a.g.damage_boost = c.boost;
        a.enemy().block_activate = c.blocking;
        a.g.time_stop = c.in_time_stop;
        a.enemy().default_damage(c.amount, 0, false, false);
        // Half a second is longer than an ordinary hit needs to land, so a count still at 0 shows
        // that the time stop is what holds it back.
        a.seconds(0.5);
        if (c.in_time_stop) {
            EXPECT_EQ(a.g.damage_for_enemy_counts, 0) << "a hit waits while time is stopped";
        }
        a.g.time_stop = false;
        a.seconds(0.2);
        EXPECT_NEAR(a.g.damage_for_enemy_counts, c.loss, 1e-9);
        EXPECT_EQ(a.g.damage_text, c.text);
        EXPECT_EQ(a.g.popadania, 1);
    }
}

TEST(EnemyDamage, HitsInATimeStopAllLandHalvedWithoutKnockbackWhenTimeResumes) {
    EnemyArena a;
    a.g.time_stop = true;
    a.g.player_direct = "right";
    // No tick runs between the three hits, so all of them are pending together. Each is halved on
    // its own: 1 + 1 + 1 = 3, where halving the sum of 9 would give 4.
    for (int i = 0; i < 3; ++i) a.hit("StandAttackBig");
    a.step();
    EXPECT_EQ(a.enemy().body_animations()->current_animation(), "Hit") << "the look comes at once";
    a.seconds(2);
    EXPECT_EQ(a.g.popadania, 0);
    a.g.time_stop = false;
    a.seconds(0.3);
    EXPECT_EQ(a.g.popadania, 3);
    EXPECT_NEAR(a.g.damage_for_enemy_counts, 3.0, 1e-9) << "3 halved is 1, three times";
    EXPECT_FALSE(a.moves().is_playing()) << "no knockback after a time stop";
    EXPECT_EQ(a.g.pre_bullet_direct, "right") << "a directional hit takes the player's facing";
}

TEST(EnemyDamage, AnyHitEndsATimeErase) {
    for (const char* group : {"BarrageArm", "SpinBall", "PbTree"}) {
        SCOPED_TRACE(group);
        EnemyArena a;
        a.g.time_erase = true;
        // The slowed scale is set along with the flag, because ending the erase has to restore
        // both.
        a.g.enemy_time_scale = 0.1;
        a.hit(group);
        a.step();
        EXPECT_FALSE(a.g.time_erase);
        EXPECT_EQ(a.g.enemy_time_scale, 1.0);
    }
}

// Five calls leave the count at 4, and each counted hit takes 0.1 s off the one-second stun. The
// 0.02 s tolerance covers the single tick run before the timer is read.
TEST(EnemyDamage, CountedHitsShortenTheHitStunUntilTheWindowLapses) {
    EnemyArena a;
    for (int i = 0; i < 5; ++i) a.enemy().start_evasiv_timer(1);
    EXPECT_NEAR(a.g.count_default_hit, 4.0, 1e-9);
    a.hit("BarrageArm");  // an uncounted hit: the stun is 1 - 0.4
    a.step();
    EXPECT_NEAR(a.g.combo_timer->time_left(), 0.6, 0.02);
    a.seconds(1.1);
    EXPECT_EQ(a.g.count_default_hit, 0);
}

// Both timers are read 0.3 s after the hit yet must still show almost their full 4 s and 5 s. They
// therefore start when the delayed hit lands, not when the area enters; started at once they would
// read 3.7 and 4.7.
TEST(EnemyDamage, TheChopHoldsFourSecondsFreezesFiveAndDealsSixteen) {
    EnemyArena a;
    a.g.stand_number = 8;
    a.hit("StandAttackSecond");
    a.seconds(0.3);
    EXPECT_EQ(a.moves().current_animation(), "ChopDamage");
    EXPECT_NEAR(a.g.combo_timer->time_left(), 4.0, 0.07);
    EXPECT_NEAR(a.enemy().enemy_block_timer->time_left(), 5.0, 0.07);
    a.seconds(4.5);
    EXPECT_NEAR(a.g.damage_for_enemy_counts, 16.0, 1e-9);
}

TEST(EnemyDamage, IceOnABurningEnemyStopsTheBurnAtItsNextStep) {
    EnemyArena a;
    a.hit("Mundrel2SimvolFire", game::HurtBox::Lower);
    a.seconds(1.0);
    const double burnt = a.g.damage_for_enemy_counts;
    EXPECT_GT(burnt, 2.5);
    a.hit("Mundrel2SimvolIce", game::HurtBox::Lower);
    a.seconds(3);
    // The ice adds its own 2 to whatever the burn had dealt; the 0.31 leaves room for a little
    // burn damage around the switch, but not for a burn that runs on for 3 s.
    EXPECT_NEAR(a.g.damage_for_enemy_counts, burnt + 2, 0.31);
    EXPECT_EQ(a.g.enemy_current_status, std::vector<int64_t>{6});
    // The stop signal has to be down again once the burn has obeyed it.
    EXPECT_FALSE(a.enemy().signal_to_stop_passive_damage);
}

}  // namespace
}  // namespace test
