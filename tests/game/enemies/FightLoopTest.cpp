// The decision loops of the regular enemy and the bully: their draws against
// the chance tables, the end of a combo, the fight's end and the bully's
// briefcase, a combo whose finisher is refused, a combo cut short, the speed
// rule and the bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/Node2D.h"
#include "game/enemies/BullingEnemy.h"
#include "game/enemies/FightLoopEnemy.h"
#include "game/town/FightOfferRecord.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using game::BullingEnemy;
// Index of the saved money among the values decoded from GENERAL.save. money_on_disk checks that
// the list is longer than this before it reads.
constexpr size_t kSavedMoney = 10;
using game::FightLoopEnemy;

// One row of the chance table. `kind` names the enemy that the arena builds, and `draw` has to
// suit it, because the briefcase draw casts down to BullingEnemy without a check.
struct Chance {
    const char* kind;
    const char* what;
    std::function<bool(FightLoopEnemy&)> draw;  // one draw: did the outcome happen
    double chance;
};

// Takes a fresh draw at every call, so two rows about the same enemy count separate runs and not
// two readings of one blow count.
bool blows(FightLoopEnemy& e, int64_t n) {
    return e.draw_blow_count() == n;
}
// The limit falls by 0.007 for each point of luck. With luck 0 a roll must exceed 0.7, a chance of
// 0.3; with luck 10 it must exceed 0.63, a chance of 0.37. Call it for the bully only, as the cast
// is unchecked.
bool briefcase(FightLoopEnemy& e, double luck) {
    return static_cast<BullingEnemy&>(e).draw_briefcase_roll() > 0.7 - 0.007 * luck;
}

// The rows with a chance of 0.0 pin the ends of the ranges: 1 and 6 lie outside the regular
// enemy's 2 to 5 blows, and 4 lies outside the bully's 1 to 3. Inside a range every count is
// equally likely, a quarter or a third.
const Chance kChances[] = {
    {"TestEnemy", "one blow", [](auto& e) { return blows(e, 1); }, 0.0},
    {"TestEnemy", "two blows", [](auto& e) { return blows(e, 2); }, 0.25},
    {"TestEnemy", "five blows", [](auto& e) { return blows(e, 5); }, 0.25},
    {"TestEnemy", "six blows", [](auto& e) { return blows(e, 6); }, 0.0},
    {"BullingEnemy", "one blow", [](auto& e) { return blows(e, 1); }, 1.0 / 3},
    {"BullingEnemy", "three blows", [](auto& e) { return blows(e, 3); }, 1.0 / 3},
    {"BullingEnemy", "four blows", [](auto& e) { return blows(e, 4); }, 0.0},
    {"TestEnemy", "let go, not blocking",
     [](auto& e) { return FightLoopEnemy::lets_go(e.draw_combo_end(), false); }, 0.5},
    {"TestEnemy", "let go, blocking",
     [](auto& e) { return FightLoopEnemy::lets_go(e.draw_combo_end(), true); }, 0.3},
    {"TestEnemy", "knife thrown",
     [](auto& e) {
         // Kept in a local because both comparisons must look at the same roll; calling the draw
         // twice would compare two different numbers. A roll of exactly 0 or 0.3 throws nothing.
         const double r = e.draw_knife_roll();
         return 0 < r && r < 0.3;
     },
     0.3},
    {"BullingEnemy", "briefcase, no luck", [](auto& e) { return briefcase(e, 0); }, 0.3},
    {"BullingEnemy", "briefcase, luck 10", [](auto& e) { return briefcase(e, 10); }, 0.37},
};

// The fixed seed makes each share the same on every run. For a chance of 0.5 the standard
// deviation over 20000 draws is about 0.0035, so the tolerance of 0.015 leaves room for a change
// of seed but still tells 0.3 from 0.37.
TEST(FightLoop, DrawsMatchTheirChanceTables) {
    constexpr int kDraws = 20000;
    for (const Chance& c : kChances) {
        EnemyArena arena(c.kind);
        auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
        enemy.seed_draws(2026);
        int hits = 0;
        for (int i = 0; i < kDraws; ++i) hits += c.draw(enemy) ? 1 : 0;
        EXPECT_NEAR(double(hits) / kDraws, c.chance, 0.015) << c.kind << ": " << c.what;
    }
}

// One r is judged twice, at the end of the combo and again after the pause, each time with the
// block as it is at that moment. An r between 0.3 and 0.5 is where the block decides: 0.4 lets go
// of a player who is not blocking and holds on to one who is.
TEST(FightLoop, TheEndOfAComboFollowsTheBlockAtEachMoment) {
    struct Case {
        double r;
        bool blocked_at_end, blocked_after_pause;
        // Two separate expectations, each from its own block flag. With r 0.4, unblocked at the
        // end and blocked after the pause, both are true, although letting go at once comes first.
        bool let_go_at_once, finisher;
    };
    // Both limits belong to letting go: 0.3 against a block and 0.5 without one still let go,
    // while 0.51 does not.
    const Case cases[] = {
        {0.4, true, true, false, true},    {0.4, true, false, false, false},
        {0.4, false, false, true, false},  {0.4, false, true, true, true},
        {0.3, true, true, true, false},    {0.5, false, false, true, false},
        {0.51, false, false, false, true}, {0.2, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " blocked " << c.blocked_at_end << "/"
                                        << c.blocked_after_pause);
        EXPECT_EQ(FightLoopEnemy::lets_go(c.r, c.blocked_at_end), c.let_go_at_once);
        EXPECT_EQ(!FightLoopEnemy::lets_go(c.r, c.blocked_after_pause), c.finisher);
    }
}

// Waits for the saves before reading, so that a write still under way cannot show the old amount.
// The -1 for a list that is too short matches no expected amount, so it cannot pass for a saved 0.
int64_t money_on_disk(EnemyArena& arena) {
    arena.g.wait_for_saves();
    const auto values = decode_values(read_bytes(arena.h.data_dir() / "GENERAL.save"));
    return values.size() > kSavedMoney ? values[kSavedMoney].as_int() : -1;
}

// The enemy's health is judged before the player's: with -2 against 0 both are finished, and the
// result is still a win.
TEST(FightLoop, TheEndIsDecidedOnceWithItsRewardAndScreen) {
    struct Case {
        const char* kind;
        double enemy, player;
        const char* screen;
        // The reward added to the money in hand, not the total. 0 marks a lost fight, and `won`
        // below is derived from that.
        int64_t money;
        bool achievement_36;
    };
    const Case cases[] = {
        {"TestEnemy", 0, 10, "WinScreen", 5000, false},
        {"TestEnemy", 10, 0, "LoseScreen", 0, false},
        {"TestEnemy", 4, -1, "LoseScreen", 0, true},
        {"TestEnemy", -2, 0, "WinScreen", 5000, false},
        {"BullingEnemy", 0, 3, "WinScreen", 1000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.enemy << " vs " << c.player);
        EnemyArena arena(c.kind);
        auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
        // Puts 0 on disk and then 100 in memory, so the file tells whether the fight's end saved.
        // A regular win leaves 5100 there, a loss leaves the 0.
        arena.g.money = 0;
        arena.g.save_save();
        arena.g.money = 100;
        enemy.health = c.enemy;
        arena.g.heart_points = c.player;
        arena.step();
        EXPECT_FALSE(enemy.activate_angry);
        EXPECT_TRUE(arena.g.player_block_all);
        EXPECT_EQ(arena.g.money, 100 + c.money);
        const bool won = c.money > 0;
        EXPECT_EQ(money_on_disk(arena), won ? 100 + c.money : 0) << "only a win saves";
        // The list may be shorter than 37 entries, so its size is checked before the index; a
        // short list counts as not marked.
        const bool marked =
            arena.g.completed_acvivements.size() > 36 && arena.g.completed_acvivements[36];
        EXPECT_EQ(marked, c.achievement_36);
        // The healths are still those of a finished fight during these ticks. An end decided anew
        // at each tick would pay again, making 5100 into 10100.
        arena.step(3);
        EXPECT_EQ(arena.g.money, 100 + c.money) << "decided once";
        // The screen is looked for only after this wait, while the reward and the lock are already
        // in place after the first tick.
        arena.seconds(1.5);
        EXPECT_EQ(arena.h.scene_name(), c.screen);
    }
}

// A seed whose first draw is above or at most `r`.
uint64_t seed_drawing(bool above, double r) {
    // The search has no limit, so some seed must fall on the asked side of `r`. An `r` that no
    // draw can exceed would never return when `above` is true.
    for (uint64_t s = 1;; ++s)
        if ((engine::Random(s).randf() > r) == above) return s;
}

// Works only while the briefcase roll is the first number the enemy draws after seeding. One more
// draw before it would shift the sequence, and the chosen seeds would no longer give the lucky and
// unlucky rolls.
TEST(FightLoop, TheBullyGivesABriefcaseOnlyToOneWhoHasNone) {
    struct Case {
        bool lucky_roll, held;
        int64_t briefcases;
        const char* reward_text;
    };
    const Case cases[] = {
        {true, false, 1, "+1000$, +1 портфель"},
        {true, true, 1, "+1000$"},
        {false, false, 0, "+1000$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lucky roll " << c.lucky_roll << ", held " << c.held);
        EnemyArena arena("BullingEnemy");
        auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
        // The end of the fight leaves its reward text in this record, where the last check reads
        // it, so it starts out as the bully's own offer.
        arena.g.enemy_collision_stats = game::fight_offer_record("BullingEnemy");
        // Item 26 is the briefcase. The row that holds one and rolls well must still end with 1,
        // not 2, and its text must not promise another.
        if (c.held) arena.g.add_item(26, 1, false);
        enemy.seed_draws(seed_drawing(c.lucky_roll, 0.7));
        enemy.health = 0;
        arena.step();
        EXPECT_EQ(arena.g.money, 1000);
        EXPECT_EQ(arena.g.check_array_item_count(26), c.briefcases);
        EXPECT_EQ(arena.g.enemy_collision_stats.get("REWARD_TEXT").as_string(), c.reward_text);
    }
}

// A seed whose first combo draws a finisher (its end r above 0.5).
uint64_t finisher_seed(int64_t fewest, int64_t most) {
    for (uint64_t s = 1;; ++s) {
        engine::Random replica(s);
        // The result is thrown away, but the draw must happen: the enemy draws its blow count
        // first and the end r second. The range has to be that enemy's own, 2 to 5 for the regular
        // one, for the replica to follow it.
        replica.randi_range(fewest, most);
        if (replica.randf() > 0.5) return s;
    }
}

// Keeps the enemy 40 px from the player until its combo begins (5 s at most).
void hold_close_until_a_combo(EnemyArena& arena, FightLoopEnemy& enemy) {
    // Read once, so the enemy returns to the same spot at every tick, whatever its walk did in
    // between. Running out of the 300 ticks is not reported here, so callers assert
    // `combo_enabled` themselves.
    const engine::Vec2 at = arena.g.player_pos_start_erase;
    int waited = 0;
    while (!enemy.combo_enabled && waited++ < 300) {
        enemy.set_global_position(at + engine::Vec2{40, 0});
        arena.step();
    }
}

// The seed makes the combo end in a finisher, and the time stop refuses it. The lock on the
// player's attacks is taken when the combo begins, so a refused finisher must release it as well.
TEST(FightLoop, ARefusedFinisherLetsThePlayerAttackAgain) {
    EnemyArena arena("TestEnemy");
    auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
    enemy.seed_draws(finisher_seed(2, 5));
    // The player's time stop refuses every attack step of the enemy, the
    // finisher's too, while the loop still runs its combo.
    arena.g.time_stop = true;
    hold_close_until_a_combo(arena, enemy);
    ASSERT_TRUE(enemy.combo_enabled);
    EXPECT_TRUE(arena.g.player_block_attack);
    arena.seconds(1.5);
    EXPECT_FALSE(enemy.combo_enabled);
    EXPECT_FALSE(arena.g.player_block_attack) << "the player's attacks stay locked";
}

// The enemy stands `dx` px right of where the player stood a tick ago, free
// of the walk (its fight is over), for one tick.
void stand_off(EnemyArena& arena, float dx) {
    auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
    enemy.set_global_position(arena.g.player_pos_start_erase + engine::Vec2{dx, 0});
    arena.step();
}

// The speed depends on the distances before, so the four steps of a row share one arena. In the
// first row 200 px leaves the walk at 120, 300 px starts the run at 250, 200 px keeps it and 90 px
// ends it. The bully runs at 160, and a time erase keeps the enemy from running at all.
TEST(FightLoop, TheEnemyRunsOnlyOnceItWasFarAndSlowsWhenClose) {
    struct Case {
        const char* kind;
        bool time_erase;
        float distances[4];
        double speeds[4];
    };
    const Case cases[] = {
        {"TestEnemy", false, {200, 300, 200, 90}, {120, 250, 250, 120}},
        {"TestEnemy", false, {300, 90, 200, 120}, {250, 120, 120, 120}},
        {"BullingEnemy", false, {300, 200, 99, 150}, {160, 160, 120, 120}},
        {"TestEnemy", true, {300, 350, 200, 90}, {120, 120, 120, 120}},
    };
    for (const Case& c : cases) {
        EnemyArena arena(c.kind);
        auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
        enemy.activate_angry = false;
        arena.g.time_erase = c.time_erase;
        for (int i = 0; i < 4; ++i) {
            stand_off(arena, c.distances[i]);
            EXPECT_EQ(enemy.speed, c.speeds[i])
                << c.kind << (c.time_erase ? " in a time erase" : "") << ", step " << i << " at "
                << c.distances[i] << " px";
        }
    }
}

// An enemy past a bound is put a fixed way inside it, 35 px across and 25 px down or up: 870
// becomes 850 - 35 = 815, and 60 becomes 80 + 25 = 105. The axes are handled separately, so a
// corner moves both. Standing exactly on a bound is allowed.
TEST(FightLoop, AnEnemyPastABoundIsSetBackInsideIt) {
    // Bounds: x 50 to 850, y 80 to 420.
    struct Case {
        engine::Vec2 at, kept;
    };
    const Case cases[] = {
        {{870, 250}, {815, 250}}, {{851, 250}, {815, 250}}, {{30, 250}, {85, 250}},
        {{600, 60}, {600, 105}},  {{600, 440}, {600, 395}}, {{900, 10}, {815, 105}},
        {{840, 250}, {840, 250}}, {{60, 90}, {60, 90}},     {{850, 420}, {850, 420}},
    };
    for (const Case& c : cases) {
        EnemyArena arena("TestEnemy");
        auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
        enemy.activate_angry = false;
        arena.place(c.at);
        EXPECT_EQ(enemy.global_position(), c.kept) << "placed at " << c.at.x << ", " << c.at.y;
    }
}

TEST(FightLoop, ABlowThatMayNotLandCutsTheComboWithoutAFinisher) {
    struct Case {
        const char* why;
        std::function<void(EnemyArena&)> cut;
    };
    const Case cases[] = {
        {"the player stepped out of reach",
         [](EnemyArena& a) {
             a.h.node_as<engine::Node2D>("YSorting/GGPlayer")
                 ->set_global_position(a.enemy().global_position() + engine::Vec2{-200, 0});
         }},
        {"the enemy was hit", [](EnemyArena& a) { a.hit("Explosion"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EnemyArena arena("TestEnemy");
        auto& enemy = static_cast<FightLoopEnemy&>(arena.enemy());
        // This seed would end the combo in a finisher, so the missing warning is owed to the cut
        // and not to a lucky draw.
        enemy.seed_draws(finisher_seed(2, 5));
        hold_close_until_a_combo(arena, enemy);
        ASSERT_TRUE(enemy.combo_enabled);
        c.cut(arena);
        bool warned = false;
        // Looks at every tick and keeps what it saw, because a warning or a dash could begin and
        // end between two single checks.
        auto watch = [&](int ticks) {
            for (int tick = 0; tick < ticks; ++tick) {
                arena.step();
                warned = warned || enemy.warning_activate ||
                         arena.moves().current_animation() == "AggresiveDashEnemy";
            }
        };
        watch(60);
        EXPECT_FALSE(enemy.combo_enabled);
        EXPECT_FALSE(arena.g.player_block_attack);
        // The cooldown was stopped when the combo began: only a fresh 2 s
        // start since then leaves a second of it after a second.
        EXPECT_GT(enemy.kooldown_timer->time_left(), 0.95);
        // The second watch stops just before the cooldown does: more than 0.95 s is 57 ticks, and
        // 55 are run. A longer watch could catch the finisher of a new combo.
        watch(55);
        EXPECT_FALSE(warned) << "a cut combo has no finisher";
    }
}

}  // namespace
}  // namespace test
