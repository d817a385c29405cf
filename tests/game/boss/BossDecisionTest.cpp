// The boss's choices: the table pick over every draw, the share of each
// attack over many seeded draws, and what a far-range roll begins.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/boss/VarkonEnemy.h"
#include "tests/game/boss/BossFixture.h"

namespace test {
namespace {

using game::VarkonEnemy;

// A draw d above 0 takes entry d - 1, and 0 wraps to the last entry. A table of n entries
// therefore accepts draws 0 to n, one more than its size: for {3, 4}, draws 0, 1 and 2 give 4, 3
// and 4.
TEST(BossChanceTables, PickTakesTheEntryBeforeTheDrawAndTheLastForZero) {
    const std::vector<int64_t> table{3, 4};
    EXPECT_EQ(VarkonEnemy::pick(table, 0), 4);
    EXPECT_EQ(VarkonEnemy::pick(table, 1), 3);
    EXPECT_EQ(VarkonEnemy::pick(table, 2), 4);
}

// The position of an id in the table matters as much as how often it occurs. With 5 in the middle
// of nine entries one draw of ten hits it, 0.1; as the last of six it is hit by draws 0 and 6 of
// seven, 2 / 7.
struct Share {
    const char* what;
    std::vector<int64_t> table;
    int64_t id;
    double expected;
};

// The last entry weighs 2 out of n + 1.
const Share kShares[] = {
    {"first step", {1, 1, 1}, 1, 1.0},
    {"barrage before any reset", {1, 1, 1, 1, 1, 5, 1, 1, 1}, 5, 0.1},
    {"barrage after a reset", {1, 1, 1, 1, 1, 5}, 5, 2.0 / 7},
    {"sign blow finisher", {3, 4}, 4, 2.0 / 3},
    {"big blow finisher", {3, 4}, 3, 1.0 / 3},
};

// Reseeding for each row makes its result repeatable and independent of the row order. With 20000
// draws the standard deviation of a share is at most about 0.0035, so 0.012 leaves room for chance
// but still tells 2 / 3 from an even 1 / 2.
TEST(BossChanceTables, SharesOverManyDrawsFollowTheWeights) {
    BossArena arena;
    for (const Share& s : kShares) {
        arena.boss().seed_draws(99);
        int hits = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) hits += arena.boss().draw(s.table) == s.id;
        EXPECT_NEAR(double(hits) / n, s.expected, 0.012) << s.what;
    }
}

// r picks the kind of action and r2, read only for a time stop, its variant. An id of 0 means the
// boss pauses.
struct Far {
    const char* what;
    double r, r2;
    bool knife_free, time_stop_free, near_wall, rage;
    int64_t id;
};

// The rows sit close to the edges: r2 of 0.7 stays plain and 0.71 gives the rings, while in rage
// 0.75 is still plain and 0.81 gives the roller. A wall nearby rules the rings out even at 0.99,
// and a refused knife becomes a pause, not a time stop.
const Far kFar[] = {
    {"knife", 0.3, 0, true, true, false, false, 2},
    {"knife refused: pause", 0.3, 0, false, true, false, false, 0},
    {"r of 0: pause", 0.0, 0, true, true, false, false, 0},
    {"between knife and time stop: pause", 0.75, 0, true, true, false, false, 0},
    {"time stop near a wall is plain", 0.9, 0.99, true, true, true, false, 6},
    {"knife rings far from the walls", 0.9, 0.71, true, true, false, false, 9},
    {"plain time stop on a low second roll", 0.9, 0.7, true, true, false, false, 6},
    {"roller in rage", 0.9, 0.81, true, true, false, true, 8},
    {"never rings in rage", 0.9, 0.75, true, true, false, true, 6},
    {"time stop cooling down: pause", 0.9, 0.99, true, false, false, false, 0},
};

TEST(BossFarRange, RollChoosesKnifeTimeStopOrPause) {
    BossArena arena;
    for (const Far& f : kFar) {
        // Rage is read from the boss and not passed in, so it has to be set for every row;
        // otherwise a row would inherit it from the one before.
        arena.boss().rage_mode = f.rage;
        EXPECT_EQ(arena.boss().far_choice(f.r, f.r2, f.knife_free, f.time_stop_free, f.near_wall),
                  f.id)
            << f.what;
    }
}

// The limit is strict: 600 - 520 = 80 px starts nothing, 600 - 530 = 70 px does.
TEST(BossDecisions, ComboStartsWithTheZezidBlowWithin80PxAndNotAt80) {
    BossArena arena;
    arena.place({600, 250}, {520, 250});
    arena.free_boss();
    arena.step();
    EXPECT_FALSE(arena.boss().combo_enabled) << "exactly 80 px away";
    arena.place({600, 250}, {530, 250});
    arena.step(2);
    EXPECT_TRUE(arena.boss().combo_enabled);
    EXPECT_EQ(arena.boss().attack_id, 1);
    EXPECT_EQ(arena.zezid().current_animation(), "DefaultAttack_Up");
    EXPECT_TRUE(arena.g.player_block_attack);
}

// 300 px is too far for the combo's 80 and nearer than the 600 from which the boss teleports, so
// only the far roll is left to act.
TEST(BossDecisions, NoKnifeOrTimeStopInTheFirstFiveSecondsThenAKnifeFromAfar) {
    BossArena arena;
    arena.place({900, 250}, {600, 250});
    arena.free_boss();
    arena.step();
    EXPECT_EQ(arena.count("Knife"), 0);
    EXPECT_FALSE(arena.boss().timer_knifes->is_stopped());
    // Stopping this timer frees the knife early, and the 33 s on the other keeps the time stop
    // refused, so a knife is the only attack the roll can give.
    arena.boss().timer_knifes->stop();
    arena.boss().time_stop_timer->start(33);
    // A seed whose first far roll is a knife.
    for (uint64_t seed = 1; seed < 200; ++seed) {
        arena.boss().seed_draws(seed);
        // A generator with the same seed repeats the boss's draws, so the probe shows its first
        // roll without using it up. This holds only while the boss draws nothing between the
        // seeding and the far roll.
        engine::Random probe(seed);
        const double r = probe.randf();
        if (r > 0 && r < 0.7) {
            arena.boss().seed_draws(seed);
            break;
        }
    }
    arena.place({900, 250}, {600, 250});
    arena.step();
    arena.seconds(0.3);
    EXPECT_EQ(arena.count("Knife"), 1);
    EXPECT_FALSE(arena.boss().timer_knifes->is_stopped());
}

}  // namespace
}  // namespace test
