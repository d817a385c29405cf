// The boss's attacks and what its blows take from the player: the boss's own
// loss rule over amounts, blocks, its time stop and the rage's boost; the
// knife, the warned blows and the barrage with its fists.
#include <gtest/gtest.h>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "game/boss/BarrageArmEnemy.h"
#include "game/enemies/Knife.h"
#include "tests/game/boss/BossFixture.h"

namespace test {
namespace {

using game::real;
using game::whole;

// The expected losses follow one divisor: 2, plus 1 in the boss's time stop, plus amount * boost /
// 100 for real amounts. So 1.5 at boost 20 gives 1.5 / (2 + 0.3), and in the time stop 1.5 / 3.3;
// a fist of 0.2 gives 0.2 / 2.04.
struct Loss {
    const char* what;
    game::Amount amount;
    bool blocked;
    double boost;
    bool in_time_stop;
    double loss;
};

// Whole amounts divide as integers and drop the remainder: 3 / 2 is 1, 5 / 2 is 2, 5 / 3 is 1. The
// blocked rows expect the same loss as an open hit, so a block must not reduce the amount a second
// time.
const Loss kLosses[] = {
    {"blow 1", real(1.5), false, 0, false, 0.75},
    {"blow 1 in the boss's time stop", real(1.5), false, 0, true, 0.5},
    {"blow 1 in rage", real(1.5), false, 20, false, 1.5 / 2.3},
    {"blow 1 in rage and time stop", real(1.5), false, 20, true, 1.5 / 3.3},
    {"blow 3, whole division", whole(3), false, 0, false, 1},
    {"blow 4 while blocking, not halved again", whole(5), true, 0, false, 2},
    {"blow 4 in the time stop", whole(5), false, 0, true, 1},
    {"blow 4 in rage, the boost not counted for whole amounts", whole(5), false, 20, false, 2},
    {"knife", whole(3), true, 0, false, 1},
    {"ring knife", real(0.25), false, 0, false, 0.125},
    {"fist in rage", real(0.2), false, 20, false, 0.2 / 2.04},
    {"fist in the time stop", real(0.2), false, 0, true, 0.2 / 3},
};

// Each row gets an arena of its own because the counter adds up over a fight. The same check then
// serves both roads: a blow counted at once, and one held back by the time stop and counted after
// it.
TEST(BossBlows, LossFollowsTheBossRule) {
    for (const Loss& l : kLosses) {
        BossArena arena;
        // The fight counter shows the loss as taken; the player keeps its
        // health to a tenth.
        double& taken = arena.g.damage_for_player_counts;
        arena.g.blocked = l.blocked;
        arena.g.enemy_damage_boost = l.boost;
        arena.boss().time_stop = l.in_time_stop;
        arena.step();
        arena.boss().player_damage(l.amount, 0, false);
        if (l.in_time_stop) {
            EXPECT_EQ(taken, 0) << l.what << ": nothing until time resumes";
        }
        // Ending the time stop releases the held blow, still divided by 3: the divisor belongs to
        // the moment of the hit, not to the moment of payment. For rows without a time stop this
        // line changes nothing.
        arena.boss().time_stop = false;
        arena.seconds(0.3);
        EXPECT_NEAR(taken, l.loss, 1e-9) << l.what;
    }
}

// The two effects of a block-breaking blow come at different times: the blocked flag drops inside
// the call, while block_glush may start only once time runs again. Starting it at once would let
// it run down during the time stop.
TEST(BossBlows, BlockBreakingBlowInTheTimeStopBreaksAtOnceAndStartsTheBrokenBlockLater) {
    BossArena arena;
    arena.g.blocked = true;
    arena.boss().time_stop = true;
    arena.step();
    arena.boss().player_damage(whole(5), 200, true);
    EXPECT_FALSE(arena.g.blocked);
    EXPECT_TRUE(arena.g.block_glush.is_stopped());
    arena.boss().time_stop = false;
    arena.seconds(0.3);
    EXPECT_FALSE(arena.g.block_glush.is_stopped());
}

// The attack is named by attack_id alone, without attack(), so no warning, movement or cooldown
// takes part and the loss comes from the contact itself.
struct Contact {
    const char* what;
    int64_t attack_id;
    bool cutscene;
    double loss;
};

// Losses are those of the rule table: 1.5 becomes 0.75 for id 1, whole 3 becomes 1 for id 3, whole
// 5 becomes 2 for id 4. Ids 2 and 6 must cost nothing here, even if the boxes touch while they
// run.
const Contact kContacts[] = {
    {"Zezid blow", 1, false, 0.75},
    {"Zezid blow during a cutscene", 1, true, 0},
    {"big blow", 3, false, 1},
    {"sign blow", 4, false, 2},
    {"rage blow, also in a cutscene, no loss", 7, true, 0},
    {"knife throw has no box damage", 2, false, 0},
    {"time stop has no box damage", 6, false, 0},
};

TEST(BossBlows, AttackBoxContactHurtsByTheRunningAttack) {
    for (const Contact& c : kContacts) {
        BossArena arena;
        arena.g.enemy_cutscene_activate = c.cutscene;
        arena.boss().attack_id = c.attack_id;
        arena.touch_attack_box();
        // No tick runs between the contact and this check, so outside a time stop the loss has to
        // be counted within the handler.
        EXPECT_NEAR(arena.g.damage_for_player_counts, c.loss, 1e-9) << c.what;
    }
}

TEST(BossBlows, SignBlowInRageBleedsFiveTimesMore) {
    BossArena arena;
    arena.boss().rage_mode = true;
    arena.g.heart_points = 100;
    arena.boss().attack_id = 4;
    arena.touch_attack_box();
    arena.seconds(2);
    // The blow takes 2 and the bleeding 5 * 0.3 = 1.5, so health falls from 100 to 96.5. The two
    // seconds before this let the whole bleeding run out.
    EXPECT_NEAR(100 - arena.g.heart_points, 2 + 5 * 0.3, 1e-9);
    EXPECT_NEAR(arena.g.damage_for_player_counts, 2, 1e-9) << "the bleeding is not counted";
}

// One dodge uses up sorvane_enabled, so the flag is set again before every hit.
TEST(BossBlows, ForesightTurnsBoxAndKnifeIntoTheDodgeButNotAFist) {
    BossArena arena;
    arena.g.sorvane_enabled = true;
    arena.boss().attack_id = 1;
    arena.touch_attack_box();
    EXPECT_FALSE(arena.g.sorvane_enabled);
    arena.g.sorvane_enabled = true;
    arena.boss().knife_player_attack();
    EXPECT_FALSE(arena.g.sorvane_enabled);
    arena.g.sorvane_enabled = true;
    arena.boss().barrage_arm_player_attack();
    // The counter has run since the arena was built, so 0.1 (a fist's 0.2 / 2) also proves that
    // the dodged box and knife added nothing.
    EXPECT_NEAR(arena.g.damage_for_player_counts, 0.1, 1e-9);
}

// attack() only begins the throw: attack_act is set at once, but the knife joins YSorting after
// 0.25 s.
TEST(BossAttacks, KnifeLeavesAQuarterSecondAfterTheThrowTheWayTheBossFaces) {
    BossArena arena;
    arena.free_boss();
    arena.boss().attack(2);
    EXPECT_EQ(arena.count("Knife"), 0);
    EXPECT_TRUE(arena.boss().attack_act);
    arena.seconds(0.25);
    // A fatal check, since with no knife the loop below would find nothing to compare and pass
    // silently.
    ASSERT_EQ(arena.count("Knife"), 1);
    for (size_t i = 0; i < arena.ysort().child_count(); ++i) {
        if (auto* k = dynamic_cast<game::Knife*>(arena.ysort().child(i))) {
            EXPECT_EQ(k->velocity, (engine::Vec2{-1, 0}));
        }
    }
}

// At 600 px apart the blow's own reach plays no part. The checks stand at 0.1 s and 0.3 s, on
// either side of the 0.25 s warning, and attack_id must outlive the warning because box contact
// reads it to choose the loss.
TEST(BossAttacks, WarnedBlowsHoldTheirWarningAQuarterSecond) {
    for (int64_t id : {3, 4}) {
        BossArena arena;
        arena.place({900, 250}, {300, 250});
        arena.free_boss();
        arena.boss().attack(id);
        EXPECT_TRUE(arena.boss().warning_activate);
        arena.seconds(0.1);
        EXPECT_TRUE(arena.g.player_block_attack) << "the warning locks the player";
        arena.seconds(0.2);
        EXPECT_FALSE(arena.boss().warning_activate);
        EXPECT_EQ(arena.boss().attack_id, id);
    }
}

TEST(BossAttacks, BarrageLastsWholeSecondsAndItsFistsAreFreedAfterTheirPunch) {
    BossArena arena;
    arena.place({900, 250}, {300, 250});
    arena.free_boss();
    arena.boss().attack(5);
    EXPECT_TRUE(arena.boss().barrage_activate);
    auto& sound =
        *arena.h.node_as<engine::AudioStreamPlayer>("YSorting/Enemy/Sounds/VarkonBarrage");
    EXPECT_TRUE(sound.is_playing());
    int most = 0;
    int ticks = 0;
    // The cap of 400 ticks lies well past the longest allowed barrage, 180 ticks, so one that
    // never ends fails the check below instead of hanging the run.
    while (arena.boss().barrage_activate && ticks < 400) {
        arena.step();
        ++ticks;
        most = std::max(most, arena.count("BarrageArmEnemy"));
    }
    // At 60 ticks a second these are 1, 2 or 3 seconds; which one depends on the boss's draw, so
    // all three are accepted.
    EXPECT_TRUE(ticks == 60 || ticks == 120 || ticks == 180) << ticks;
    arena.step();
    EXPECT_EQ(arena.zezid().current_animation(), "BarrageAttack_Back");
    EXPECT_FALSE(sound.is_playing()) << "the barrage's sound ends with it";
    EXPECT_GT(most, 0);
    // The peak is of fists alive at once, not of fists thrown; if they were kept until the barrage
    // ended, it would climb past this limit.
    EXPECT_LT(most, 8) << "fists live only as long as their punch";
    arena.seconds(0.5);
    EXPECT_EQ(arena.count("BarrageArmEnemy"), 0);
}

}  // namespace
}  // namespace test
