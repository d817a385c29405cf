#pragma once
// The spin trial, one call per press of the item button with the cork or
// the special steel ball in hand: a press starts a run of the 1 s timer
// `timer_spin`, each press inside the green window of its turn is a hit and
// starts the next turn, a press outside it loses the run, and the press
// after the fourth hit passes the trial. The window lives in General, where
// the dial `SpinBarLesson` shows it; the counts live in the player.
#include <array>
#include <cstdint>

namespace game {

class General;
class GGPlayer;

class SpinTrial final {
public:
    struct Kind {
        int64_t item;  // ItemId in hand
        double quest;  // the quest that must be active
        double width;  // of the green window, in seconds
        int64_t GGPlayer::*hits;
        bool cork;
    };
    static const Kind kCork;
    static const Kind kSteelBall;

    // Where a turn's window may start, in seconds of the turn.
    static constexpr std::array<double, 6> kWindowStarts{0.25, 0.35, 0.45, 0.55, 0.65, 0.75};
    static constexpr double kTurn = 1.0;
    static constexpr int64_t kHitsToPass = 4;

    SpinTrial(GGPlayer& player, General& g, const Kind& kind)
        : player_(player), g_(g), kind_(kind) {}

    void press();
    // The turn ran out with no press: the run is lost.
    static void timeout_end(GGPlayer& player, General& g);

private:
    void start_run();
    void timed_press();
    void end_run();
    void pass();
    // Ticks of the running turn, and whether `elapsed` of them fall in the window.
    int64_t elapsed_ticks() const;
    bool in_window(int64_t elapsed) const;
    void restart_turn();

    GGPlayer& player_;
    General& g_;
    const Kind& kind_;
};

}  // namespace game
