// The enemy's blows on the player: what each takes from the player's health,
// blocking or not, whether it breaks the block, where the player's knockback
// ends (35 px inside a near bound), the 0.65 s hold, and the blows that do
// not land.
#include <gtest/gtest.h>

#include "engine/core/Timer.h"
#include "game/enemies/Amount.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace test {
namespace {

using game::Amount;
using game::real;
using game::whole;

// One blow per row. `lost` is compared with both the drop in health and the running damage count,
// so the two must agree.
struct BlowCase {
    const char* what;
    Amount amount;
    int64_t knockback;
    bool breaks;
    bool blocking;
    float player_x;  // the enemy at 600 faces left, the left bound at 50
    double lost;
    bool block_after;
    float lands_x;  // key 1 of "PlayerDamage"
};

// The player is pushed left, so an unblocked blow lands at player_x less the knockback: 450 - 65 =
// 385, 450 - 200 = 250. A blocked finisher pushes twice as far: 500 - 400 = 100, while 450 - 400 =
// 50 falls short of the nearest allowed x, 50 + 35 = 85. The last row is held the same way: 110 -
// 65 = 45 becomes 85.
const BlowCase kBlows[] = {
    {"melee blow", real(1.5), 65, false, false, 450, 1.5, false, 385},
    {"melee blow on a block", real(1.5), 65, false, true, 450, 0, true, 385},
    {"finisher", whole(3), 200, true, false, 450, 3, false, 250},
    {"finisher on a block, bound near", whole(3), 200, true, true, 450, 1, false, 85},
    {"finisher on a block, room left", whole(3), 200, true, true, 500, 1, false, 100},
    {"knife on a block", whole(3), 65, false, true, 450, 1, true, 385},
    {"melee blow 60 px from the bound", real(1.5), 65, false, false, 110, 1.5, false, 85},
};

TEST(EnemyBlows, LossBlockAndKnockbackOfEachBlow) {
    for (const BlowCase& c : kBlows) {
        SCOPED_TRACE(c.what);
        EnemyArena a;
        a.enemy().direct_text = "Left";
        a.h.node_as<engine::Node2D>("YSorting/GGPlayer")->set_global_position({c.player_x, 250});
        a.step();
        const double hearts = a.g.heart_points;
        // The block is raised after the tick and right before the blow, so nothing else can change
        // it in between.
        a.g.blocked = c.blocking;
        a.enemy().player_damage(c.amount, c.knockback, c.breaks);
        EXPECT_NEAR(hearts - a.g.heart_points, c.lost, 1e-9);
        EXPECT_NEAR(a.g.damage_for_player_counts, c.lost, 1e-9);
        EXPECT_EQ(a.g.blocked, c.block_after);
        // The lock starts only when a breaking blow meets a block; a finisher on an open player
        // leaves the timer stopped.
        EXPECT_EQ(!a.g.block_glush.is_stopped(), c.blocking && c.breaks) << "the 5 s block lock";
        EXPECT_EQ(a.player_moves().current_animation(), "PlayerDamage");
        // No tick has run since the blow, so the end of the knockback must be written into the
        // animation within the call itself.
        auto& track = a.player_moves().animation("PlayerDamage")->track(0);
        EXPECT_FLOAT_EQ(track.key_value(1).as_vec2().x, c.lands_x);
    }
}

// The first hold alone would end at 0.65 s. The second blow at about 0.5 s moves the end to about
// 1.15 s, so the hold is still on at 1.0 s and gone at 1.3 s.
TEST(EnemyBlows, TheHoldLastsFromTheLastBlow) {
    EnemyArena a;
    a.enemy().player_damage(real(1.5), 65, false);
    a.step();
    EXPECT_TRUE(a.g.player_block_all);
    a.seconds(0.5);
    a.enemy().player_damage(real(1.5), 65, false);
    a.seconds(0.5);
    EXPECT_TRUE(a.g.player_block_all) << "restarted by the second blow";
    a.seconds(0.3);
    EXPECT_FALSE(a.g.player_block_all);
}

// A knockback of 0 px must not suppress the loss: the health point is still counted.
TEST(EnemyBlows, AKnockbackOfNothingIsKeyedButNotPlayed) {
    EnemyArena a;
    a.enemy().player_damage(whole(1), 0, false);
    EXPECT_FALSE(a.player_moves().is_playing());
    EXPECT_NEAR(a.g.damage_for_player_counts, 1, 1e-9);
}

TEST(EnemyBlows, AKnifeLandsOnlyOutsideTheTimePowersAndNotOnForesight) {
    struct Knife {
        const char* what;
        bool time_erase, time_stop, foresight;
        double lost;
    };
    const Knife kKnives[] = {
        {"plain", false, false, false, 3},
        {"time erased", true, false, false, 0},
        {"time stopped", false, true, false, 0},
        {"foresight on", false, false, true, 0},
    };
    for (const Knife& k : kKnives) {
        SCOPED_TRACE(k.what);
        EnemyArena a;
        const double hearts = a.g.heart_points;
        a.g.time_erase = k.time_erase;
        a.g.time_stop = k.time_stop;
        a.g.sorvane_enabled = k.foresight;
        // The player is not blocking here, so the plain knife costs its full 3.
        a.enemy().knife_player_attack();
        EXPECT_NEAR(hearts - a.g.heart_points, k.lost, 1e-9);
        if (k.foresight) {
            EXPECT_FALSE(a.g.sorvane_enabled) << "the dodge uses the foresight up";
        }
    }
}

}  // namespace
}  // namespace test
