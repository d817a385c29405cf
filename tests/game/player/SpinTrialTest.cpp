// The spin trial: runs of the one-second turn pressed with the cork or the
// special steel ball, the window's edges in whole ticks, the dial that shows
// the window, and a trial passed under a finger on the HUD's item button.
#include <cmath>

#include "engine/core/Timer.h"
#include "engine/render/Sprite.h"
#include "game/player/items/SpinTrial.h"
#include "game/town/SpinBarLesson.h"
#include "tests/game/player/ItemFixture.h"

namespace test {
namespace {

using SpinTrial = ItemFixture;

constexpr double kCorkQuest = 3.2;
constexpr double kSteelBallQuest = 3.3;
constexpr int64_t kCork = 12, kChargedCork = 13, kSteelBall = 14;
const char* kHowTo = "Жмите на кнопку активации, когда стрелка находится в зеленой зоне.";

int64_t ticks(double seconds) {
    return std::llround(seconds * 60);
}

// A trial under way in a town: the item in hand, its quest granted.
struct Trial : Town {
    Trial(int64_t item, double quest) {
        grant(quest);
        hold(item, 2);
    }
    game::SpinBarLesson& dial() {
        return *h.node_as<game::SpinBarLesson>("GUI/Left_Less/SpinBarLesson");
    }
    int64_t first() const { return ticks(g.mini_game_first_number); }
    int64_t second() const { return ticks(g.mini_game_second_number); }
    int64_t hits() { return player().false_spin_count + player().true_spin_count; }
    int64_t presses() { return player().attemp_lesson_spin_count; }
    // A press `elapsed` ticks into the turn that the last press started.
    void press_at(int64_t elapsed) {
        h.step(uint64_t(elapsed));
        use();
    }
    void hit() { press_at(first() + 1); }
    bool idle() {
        return g.timer_spin.is_stopped() && presses() == 0 && hits() == 0 &&
               g.mini_game_first_number == 0 && g.mini_game_second_number == 0;
    }
};

TEST_F(SpinTrial, FourHitsAndAPressPassTheCorkTrialAgainAndAgain) {
    grant(kCorkQuest);
    hold(kCork, 2);
    auto& dial = *h.node_as<game::SpinBarLesson>("GUI/Left_Less/SpinBarLesson");
    auto& backdrop = *dial.get_node_as<engine::Sprite>("BG");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        use();
        EXPECT_TRUE(g.mini_game_activate);
        EXPECT_FALSE(g.timer_spin.is_stopped());
        EXPECT_EQ(popups_saying(kHowTo), 1) << "every run of the cork explains itself";
        const double first = g.mini_game_first_number;
        const auto& starts = game::SpinTrial::kWindowStarts;
        EXPECT_NE(std::find(starts.begin(), starts.end(), first), starts.end()) << first;
        EXPECT_DOUBLE_EQ(g.mini_game_second_number, first + 0.25);
        h.step();
        EXPECT_TRUE(dial.visible());
        EXPECT_EQ(backdrop.frame, game::SpinBarLesson::kCorkLook);
        EXPECT_NEAR(backdrop.rotation_degrees(), (first + 0.1) * 360, 1e-3);
        for (int64_t hit = 1; hit <= 4; ++hit) {
            h.step(uint64_t(ticks(first) + 2));
            use();
            EXPECT_EQ(player().false_spin_count, hit);
            EXPECT_EQ(g.mini_game_first_number, first) << "the window stays for the run";
        }
        h.step(30);
        use();
        EXPECT_EQ(count_of(kCork), 2 - round);
        EXPECT_EQ(count_of(kChargedCork), round);
        EXPECT_EQ(save_on_disk(), g.encode_save());
        EXPECT_FALSE(g.mini_game_activate);
        h.step();
        EXPECT_FALSE(dial.visible());
        EXPECT_EQ(g.mini_game_second_number, 0);
        EXPECT_EQ(player().false_spin_count, 0);
        h.step_seconds(3);
        if (round == 1) g.item_in_arm = "12";
    }
}

// Every window start, so that no sum of tenths may round an edge away. The
// window is set before the run's first press, which then keeps it.
TEST(SpinTrialTable, AHitRunsFromTheWindowsFirstTickToTheTickBeforeItsEnd) {
    const struct {
        int64_t item;
        double quest;
        double width;
    } trials[] = {{kCork, kCorkQuest, 0.25}, {kSteelBall, kSteelBallQuest, 0.15}};
    const struct {
        const char* where;
        int from_first;  // ticks after the window's first tick
        bool from_end;   // counted from its end instead
        bool hit;
    } presses[] = {{"a tick early", -1, false, false},
                   {"its first tick", 0, false, true},
                   {"its last tick", -1, true, true},
                   {"its end", 0, true, false}};
    for (const auto& trial : trials) {
        Trial t(trial.item, trial.quest);
        for (double start : game::SpinTrial::kWindowStarts) {
            for (const auto& p : presses) {
                SCOPED_TRACE(std::to_string(trial.item) + " from " + std::to_string(start) + ": " +
                             p.where);
                const int64_t first = ticks(start), end = ticks(start + trial.width);
                // The turn is over by then: the cork's last window ends with it.
                if (p.from_end && !p.hit && end >= ticks(1.0)) continue;
                ASSERT_TRUE(t.idle());
                t.g.mini_game_first_number = start;
                t.g.mini_game_second_number = start + trial.width;
                t.use();
                t.press_at((p.from_end ? end : first) + p.from_first);
                EXPECT_EQ(t.hits(), p.hit ? 1 : 0);
                EXPECT_EQ(t.presses(), p.hit ? 1 : 0);
                EXPECT_EQ(t.g.timer_spin.is_stopped(), !p.hit);
                EXPECT_EQ(t.g.mini_game_activate, p.hit);
                t.h.step();
                EXPECT_EQ(t.dial().visible(), p.hit);
                t.h.step(60);  // a hit's turn runs out unpressed
            }
        }
    }
}

TEST(SpinTrialRuns, AMissOrASilentSecondLosesTheRunAndTheNextStartsFromNothing) {
    const struct {
        const char* what;
        int hits_before;
        bool silent;  // no press at all for the turn's second
    } losses[] = {{"a miss on the second press", 1, false},
                  {"silence after four hits", 4, true},
                  {"silence after the start", 0, true}};
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        Trial t(kCork, kCorkQuest);
        t.use();
        for (int i = 0; i < loss.hits_before; ++i) t.hit();
        ASSERT_EQ(t.hits(), loss.hits_before);
        if (loss.silent)
            t.h.step(60);
        else
            t.press_at(1);
        t.h.step();
        EXPECT_TRUE(t.idle());
        EXPECT_FALSE(t.g.mini_game_activate);
        EXPECT_FALSE(t.dial().visible());
        EXPECT_EQ(t.count_of(kCork), 2);
        t.use();
        EXPECT_FALSE(t.g.timer_spin.is_stopped()) << "the next press starts a run";
        t.hit();
        EXPECT_EQ(t.hits(), 1);
        EXPECT_EQ(t.count_of(kChargedCork), 0);
    }
}

TEST(SpinTrialRuns, PassingTheSteelBallTrialEarnsTheSpinWithItsBurst) {
    Trial t(kSteelBall, kSteelBallQuest);
    t.grant(kCorkQuest);  // with both quests the steel ball's look wins
    t.use();
    t.h.step();
    EXPECT_EQ(t.dial().get_node_as<engine::Sprite>("BG")->frame,
              game::SpinBarLesson::kSteelBallLook);
    EXPECT_EQ(t.popups_saying(kHowTo), 0) << "only the cork explains itself";
    for (int i = 0; i < 4; ++i) t.hit();
    EXPECT_EQ(t.player().true_spin_count, 4);
    t.press_at(5);
    EXPECT_TRUE(t.g.mini_true_game_complete);
    EXPECT_EQ(t.count_of(kSteelBall), 1);
    EXPECT_EQ(
        t.popups_saying("Вы достойны для спина... для обретения спина завершите последний квест"),
        1);
    auto* burst = t.h.node_as<engine::Node2D>("SpinVFXFirst");
    ASSERT_NE(burst, nullptr);
    t.h.step();
    EXPECT_EQ(burst->global_position(), t.g.player_pos - engine::Vec2(0, 60));
    EXPECT_EQ(t.save_on_disk(), t.g.encode_save());
    t.h.step_seconds(2);
    EXPECT_EQ(t.h.node("SpinVFXFirst"), nullptr) << "the burst ends with its particles";
}

// The trial's timer is General's, so leaving a scene half-way through a run
// leaves the next scene a timer to run the trial with.
TEST(SpinTrialRuns, ARunCutShortByASceneChangeLeavesTheTrialWorking) {
    Trial t(kCork, kCorkQuest);
    t.use();
    t.hit();
    t.enter_town();
    t.h.step(60);
    EXPECT_TRUE(t.g.timer_spin.is_stopped());
    t.use();
    EXPECT_FALSE(t.g.timer_spin.is_stopped());
    t.h.step();
    EXPECT_TRUE(t.dial().visible());
    for (int i = 0; i < 4; ++i) t.hit();
    t.press_at(5);
    EXPECT_EQ(t.count_of(kChargedCork), 1);
}

// The HUD's item button under a finger: down and up take a tick each, so a
// press lands `elapsed` ticks after the last when the finger goes down
// `elapsed` - 1 ticks after it lifted.
TEST_F(SpinTrial, AFingerOnTheItemButtonPassesTheTrial) {
    grant(kCorkQuest);
    hold(kCork);
    const engine::Vec2 button = centre_of("Left_Less/ActivateItemButton");
    auto press = [&](int64_t elapsed) {
        h.step(uint64_t(elapsed - 2));
        h.touch().down(0, button);
        h.step();
        h.touch().up(0, button);
        h.step();
    };
    press(2);
    EXPECT_EQ(popups_saying(kHowTo), 1);
    EXPECT_TRUE(h.node_as<game::SpinBarLesson>("GUI/Left_Less/SpinBarLesson")->visible());
    for (int i = 0; i < 4; ++i) press(ticks(g.mini_game_first_number) + 2);
    EXPECT_EQ(player().false_spin_count, 4);
    press(10);
    EXPECT_EQ(count_of(kChargedCork), 1);
    EXPECT_EQ(popups_saying("\n- Пробки: 1\n+ Заряженные Пробки: 1"), 1);
}

}  // namespace
}  // namespace test
