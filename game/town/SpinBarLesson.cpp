/*
 * Finds its nodes once, then each tick picks the look, turns the backdrop to the window's place,
 * answers a restart request and last checks whether the turn is over. General carries all state
 * shared with the trial.
 */
#include "game/town/SpinBarLesson.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ChildPath.h"
#include "engine/render/Sprite.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"

namespace game {

namespace {
// Both pictures have the two looks.
const engine::ChildPath<SpinBarLesson, engine::Sprite> kBackdrop{"BG"};
const engine::ChildPath<SpinBarLesson, engine::Sprite> kCenter{"Center"};
const engine::ChildPath<SpinBarLesson, engine::AnimationPlayer> kNeedle{"Arrow/AnimationPlayer"};
constexpr const char* kTurn = "Start";
constexpr double kCorkQuest = 3.2;
constexpr double kSteelBallQuest = 3.3;
}  // namespace

ENGINE_REGISTER(SpinBarLesson) {}

void SpinBarLesson::validate(std::vector<std::string>& errors) const {
    for (const auto* sprite : {&kBackdrop, &kCenter})
        if (!sprite->in(*this))
            errors.push_back("SpinBarLesson needs a Sprite at '" + std::string(sprite->path()) +
                             "'");
    require_animations(*this, kNeedle, {kTurn}, errors);
}

void SpinBarLesson::ready() {
    g_ = General::find(*this);
    bg_ = kBackdrop.in(*this);
    center_ = kCenter.in(*this);
    needle_ = kNeedle.in(*this);
    hide();
    // physics_process() uses all four pointers unchecked, so ticking is switched off if one is
    // missing.
    if (!g_ || !bg_ || !center_ || !needle_) physics_processing = false;
}

void SpinBarLesson::show_look(int frame) {
    bg_->frame = frame;
    center_->frame = frame;
}

void SpinBarLesson::physics_process(double) {
    General& g = *g_;
    if (g.search_id(engine::Variant(kCorkQuest)) >= 0) show_look(kCorkLook);
    // Tested after the cork, so the steel ball's look wins when both are found; with neither, the
    // last look stays.
    if (g.search_id(engine::Variant(kSteelBallQuest)) >= 0) show_look(kSteelBallLook);
    // The first number is in turns: 0.25 gives (0.25 + 0.1) * 360 = 126 degrees.
    bg_->set_rotation_degrees(float((g.mini_game_first_number + kWindowOffset) * 360.0));
    if (g.signal_reset_spin_bar_lesson) {
        show();
        // Without the stop, play() would let a turn already under way run on.
        needle_->stop();
        needle_->play(kTurn);
        g.signal_reset_spin_bar_lesson = false;
    }
    // Comes after the restart so that the needle is already turning; the timer must be running by
    // then too, or the dial hides in the same tick.
    if (needle_->current_animation() != kTurn || g.timer_spin.is_stopped()) {
        hide();
        g.mini_game_activate = false;
        g.mini_game_first_number = 0;
        g.mini_game_second_number = 0;
    }
}

}  // namespace game
