/*
 * Switches the easing of track 0 in the animation now playing; linear and cubic both go through
 * set_interpolation.
 */
#include "game/enemies/FightAnimations.h"

namespace game {

ENGINE_REGISTER(FightAnimations) {
    cls.method("linear", &FightAnimations::linear);
    cls.method("cubic", &FightAnimations::cubic);
}

void FightAnimations::linear() {
    set_interpolation(engine::AnimationTrack::Interpolation::Linear);
}

void FightAnimations::cubic() {
    set_interpolation(engine::AnimationTrack::Interpolation::Cubic);
}

void FightAnimations::set_interpolation(engine::AnimationTrack::Interpolation how) {
    // With nothing playing, the pointer stays null and the call changes nothing; the count check
    // keeps track(0) in range.
    engine::Animation* a = is_playing() ? animation(current_animation()) : nullptr;
    if (a && a->track_count() > 0) a->track(0).set_interpolation(how);
}

}  // namespace game
