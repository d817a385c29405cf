/*
 * Runs a timing game across separate button presses. No state lives in the object itself: the
 * window and timer are in General and the counts in the player, so each press() reads from them
 * whether to start a run, judge a press or finish. A hit restarts the turn, while a miss, a
 * timeout and a finished run all clear the window, which makes the next run draw a new one.
 */
#include "game/player/items/SpinTrial.h"

#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/Particles.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

constexpr const char* kCorkHowTo =
    "Жмите на кнопку активации, когда стрелка находится в зеленой зоне.";
constexpr const char* kSteelBallPassed =
    "Вы достойны для спина... для обретения спина завершите последний квест";

constexpr int64_t kChargedCorkIndex = 12;  // an ItemIndex: the charged cork is ItemId 13
constexpr float kSpinEffectRise = 20.0f;

// Rounds to the nearest tick; plain truncation could lose a tick when the product falls just under
// a whole number.
int64_t to_ticks(double seconds) {
    return std::llround(seconds * engine::SceneTree::kTicksPerSecond);
}

}  // namespace

const SpinTrial::Kind SpinTrial::kCork{12, 3.2, 0.25, &GGPlayer::false_spin_count, true};
// With a window starting at 0.25 s the cork's runs to 0.50 s, but the steel ball's only to 0.40 s.
const SpinTrial::Kind SpinTrial::kSteelBall{14, 3.3, 0.15, &GGPlayer::true_spin_count, false};

void SpinTrial::press() {
    // Drawn on each press but used only when no window is set. An end of 0 marks that, and no real
    // window can end there, since starts begin at 0.25.
    const auto pick = player_.random_.randi_range(0, int64_t(kWindowStarts.size()) - 1);
    const double start = kWindowStarts[size_t(pick)];
    // A window chosen stays for the whole run.
    if (g_.mini_game_second_number == 0) {
        g_.mini_game_first_number = start;
        g_.mini_game_second_number = start + kind_.width;
    }
    // Tested before the timer, so the press after the fourth counted one finishes the run and is
    // not judged against the window.
    if (player_.attemp_lesson_spin_count >= kHitsToPass) return end_run();
    if (g_.timer_spin.is_stopped())
        start_run();
    else
        timed_press();
}

void SpinTrial::start_run() {
    g_.mini_game_activate = true;
    if (kind_.cork) g_.message_spawn("Center", kCorkHowTo);
    // The timer stays General's: under the player it would go with the
    // scene, and every later run would then find no timer to start.
    if (!g_.timer_spin) g_.timer_spin = g_.make_timer("timer_spin");
    General::attach_timer(g_.timer_spin, g_);
    engine::Timer& t = *g_.timer_spin.get();
    t.one_shot = true;
    // Drops the handler of an earlier run, so one timeout is not handled twice.
    t.timeout.disconnect_owner(&player_);
    // The handler captures the player and not this object, which may last for just one press.
    GGPlayer* player = &player_;
    t.timeout.connect(player, [player] { player->false_lesson_timer_end(); });
    restart_turn();
}

void SpinTrial::restart_turn() {
    g_.timer_spin.start(kTurn);
    g_.signal_reset_spin_bar_lesson = true;
}

void SpinTrial::timed_press() {
    g_.mini_game_activate = true;
    player_.attemp_lesson_spin_count += 1;
    if (in_window(elapsed_ticks())) {
        player_.*kind_.hits += 1;
        restart_turn();
        return;
    }
    // A miss: with the timer stopped and the counts at zero, the next press starts a fresh run.
    g_.mini_game_activate = false;
    g_.timer_spin.stop();
    player_.attemp_lesson_spin_count = 0;
    player_.*kind_.hits = 0;
    g_.mini_game_first_number = 0;
    g_.mini_game_second_number = 0;
}

int64_t SpinTrial::elapsed_ticks() const {
    // The timer counts down, so 0.6 s left of a 1 s turn means 0.4 s have passed.
    return to_ticks(kTurn) - to_ticks(g_.timer_spin.time_left());
}

// Whole ticks, so the window's edges do not hang on how a sum of tenths rounds.
bool SpinTrial::in_window(int64_t elapsed) const {
    return to_ticks(g_.mini_game_first_number) <= elapsed &&
           elapsed < to_ticks(g_.mini_game_second_number);
}

void SpinTrial::end_run() {
    g_.mini_game_activate = false;
    g_.timer_spin.stop();
    player_.attemp_lesson_spin_count = 0;
    // Attempts are shared by both kinds but hits are kept per kind, so four attempts alone do not
    // prove four hits with this item.
    if (player_.*kind_.hits == kHitsToPass) pass();
    g_.mini_game_first_number = 0;
    g_.mini_game_second_number = 0;
    player_.*kind_.hits = 0;
    g_.save_save();
}

void SpinTrial::pass() {
    if (kind_.cork) {
        g_.remove_item(kind_.item, 1);
        g_.add_item(kChargedCorkIndex, 1);
        return;
    }
    engine::Node* parent = player_.effects_parent();
    auto made = parent ? engine::SceneLibrary::instantiate(scenes::kSpinVFXFirst.path) : nullptr;
    auto* effect = dynamic_cast<engine::Particles*>(made.get());
    if (effect) {
        effect->z_index = g_.player_on_ysort_area ? 1 : 3;
        // The parent takes ownership here; effect still points at the same node for the steps
        // below.
        parent->add_child(std::move(made));
    }
    g_.message_spawn("Center", kSteelBallPassed);
    if (effect) {
        effect->set_global_position(player_.global_position() - engine::Vec2{0, kSpinEffectRise});
        effect->one_shot = true;
        effect->restart();
    }
    // The reward does not depend on the effect: the item goes and the flag is set even if no burst
    // could be made.
    g_.remove_item(kind_.item, 1);
    g_.mini_true_game_complete = true;
}

// No kind is passed in, so the hit counts of both are cleared.
void SpinTrial::timeout_end(GGPlayer& player, General& g) {
    General::attach_timer(g.timer_spin, g);
    player.attemp_lesson_spin_count = 0;
    player.false_spin_count = 0;
    player.true_spin_count = 0;
    g.mini_game_first_number = 0;
    g.mini_game_second_number = 0;
}

}  // namespace game
