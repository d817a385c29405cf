// Scene changes behind a fade: when the reset comes, what it resets and
// keeps, the freeze of the player and the enemy, and refused calls.
#include <map>

#include "engine/core/Timer.h"
#include "tests/game/flow/BlockRecorder.h"
#include "tests/game/flow/FlowTest.h"
#include "tests/game/flow/ResetMembers.h"
#include "tests/game/flow/StateRaiser.h"

namespace test {
namespace {

using Transition = FlowTest;
using Names = std::vector<std::string>;

const Names kBlackFades{"TrnstUp", "TrnstDown", "Idle"};

void expect_reset(const game::General& g) {
    const game::General declared;
    for (const auto& f : kResetFlags) EXPECT_EQ(g.*f.member, declared.*f.member) << f.name;
    EXPECT_EQ(g.enemy_time_scale, 1.0);
    EXPECT_TRUE(g.enemy_current_status.empty());
    EXPECT_EQ(g.count_default_hit, 0.0);
    for (const auto& t : kResetTimers) {
        EXPECT_TRUE(g.*t.member) << t.name;
        EXPECT_TRUE((g.*t.member).is_stopped()) << t.name;
    }
}

TEST_F(Transition, TheResetComesHalfASecondAfterTheNewScenesSetUpAndWins) {
    enter("Test/Flow/Plain");
    // The money pool's refill runs across the change.
    g.fennick_money_quest = 8000;
    g.timer_fennick_start(1.5);
    std::vector<engine::TimerRef> before;
    for (const auto& t : kResetTimers) before.push_back(g.*t.member);

    transition.change_scene("Test/Flow/Arena", "Black");
    EXPECT_EQ(step_until([&] { return h.scene_name() == "TestArena"; }), 30u);
    EXPECT_EQ(StateRaiser::raised_at(), h.tree().ticks());
    // For half a second the new scene runs with what it set up.
    EXPECT_EQ(step_until([&] { return !g.dialog_activate; }), 30u);

    expect_reset(g);
    const game::General declared;
    for (const auto& f : kKeptFlags) EXPECT_NE(g.*f.member, declared.*f.member) << f.name;
    EXPECT_FALSE(g.timer_spin.is_stopped());
    EXPECT_FALSE(g.parirovanie.is_stopped());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NE((g.*kResetTimers[i].member).get(), before[i].get()) << kResetTimers[i].name;

    // The replaced refill still runs out and pays, chains on the fresh
    // timer, and is then gone from the tree.
    EXPECT_LE(step_until([&] { return g.fennick_money_quest == 10000; }, 60), 60u);
    EXPECT_FALSE(g.timer.is_stopped());
    h.step();
    EXPECT_EQ(before[0].get(), nullptr);
}

TEST_F(Transition, BothFadesPlayTheirOwnAnimationsAndResetAlike) {
    enter("Test/Flow/Arena");
    const std::pair<const char*, Names> cases[] = {
        {"Black", kBlackFades},
        {"White", {"TrnstUpWht", "TrnstDownWht", "Idle"}},
    };
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(type);
        fades.clear();
        transition.change_scene("Test/Flow/Arena", type);
        finish_change();
        EXPECT_EQ(fades, expected);
        expect_reset(g);
        EXPECT_FALSE(g.player_block_all);
        EXPECT_FALSE(g.enemy_block_all);
    }
    // An unknown kind is refused like a call during a change.
    fades.clear();
    transition.change_scene("Test/Flow/Plain", "Grey");
    EXPECT_FALSE(transition.is_busy());
    h.step(120);
    EXPECT_EQ(h.scene_name(), "TestArena");
    EXPECT_TRUE(fades.empty());
}

TEST_F(Transition, ThePlayerAndTheEnemyStayFrozenUntilTheFadeInEnds) {
    enter("Test/Flow/Town");
    BlockRecorder::log().clear();
    transition.change_scene("Test/Flow/Arena", "Black");
    EXPECT_TRUE(g.player_block_all);
    EXPECT_TRUE(g.enemy_block_all);
    finish_change();
    h.step(5);

    std::map<std::string, std::pair<int, int>> held_free;
    for (const auto& e : BlockRecorder::log()) {
        EXPECT_EQ(e.held, e.changing) << e.who << " at tick " << e.tick;
        (e.held ? held_free[e.who].first : held_free[e.who].second)++;
    }
    EXPECT_GT(held_free["TestTown/GGPlayer"].first, 0);
    EXPECT_EQ(held_free["TestTown/GGPlayer"].second, 0);
    // The new scene's stand-ins: held through the pause and into the fade-in, then free.
    for (const char* who : {"TestArena/GGPlayer", "TestArena/Enemy"}) {
        EXPECT_GT(held_free[who].first, 30) << who;
        EXPECT_GT(held_free[who].second, 0) << who;
    }
}

TEST_F(Transition, ASecondCallDuringEitherFadeOrThePauseIsDropped) {
    enter("Test/Flow/Plain");
    transition.change_scene("Test/Flow/Town", "Black");
    const uint64_t whole = finish_change();

    // Same tick, fading out, the pause between the fades, fading in.
    for (uint64_t moment : {0, 10, 45, 75}) {
        SCOPED_TRACE(moment);
        enter("Test/Flow/Plain");
        fades.clear();
        transition.change_scene("Test/Flow/Town", "Black");
        h.step(moment);
        transition.change_scene("Test/Flow/Arena", "White");
        EXPECT_EQ(moment + finish_change(), whole);
        EXPECT_EQ(fades, kBlackFades);
        h.step(120);
        EXPECT_EQ(h.scene_name(), "TestTown");
    }
    transition.change_scene("Test/Flow/Plain", "Black");
    EXPECT_TRUE(transition.is_busy());
}

TEST_F(Transition, ASceneThatCannotLoadStaysButTheChangeStillEnds) {
    enter("Test/Flow/Arena");
    fades.clear();
    transition.change_scene("Test/Flow/Nothing", "Black");
    finish_change();
    EXPECT_EQ(h.scene_name(), "TestArena");
    EXPECT_EQ(fades, kBlackFades);
    expect_reset(g);
    EXPECT_FALSE(g.player_block_all);
    EXPECT_FALSE(g.enemy_block_all);
}

TEST_F(Transition, ReplacedTimersDoNotPileUpUnderGeneral) {
    enter("Test/Flow/Plain");
    const size_t children = g.child_count();
    for (int i = 0; i < 5; ++i) {
        transition.change_scene("Test/Flow/Plain", "Black");
        finish_change();
    }
    h.step();
    EXPECT_EQ(g.child_count(), children);
}

}  // namespace
}  // namespace test
