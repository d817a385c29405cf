#include "game/town/DayNightTimer.h"

#include <cmath>

#include "engine/core/Task.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(DayNightTimer) {
    cls.method("resume", &DayNightTimer::resume);
}

namespace {
engine::Task<> resume_later(DayNightTimer& timer) {
    co_await engine::wait(DayNightTimer::kResumeWait);
    timer.resume();
}
}  // namespace

void DayNightTimer::ready() {
    AnimationPlayer::ready();
    resume_later(*this);
}

// A position that is no number, or below zero, is not jumped to: the cycle
// runs on from its start. One past its end is folded back into the loop.
void DayNightTimer::resume() {
    const General* g = General::find(*this);
    if (!g || !is_playing()) return;
    double position = g->day_night_animation_second;
    if (!std::isfinite(position) || position < 0.0) return;
    if (current_length() > 0.0) position = std::fmod(position, current_length());
    seek(position);
}

void DayNightTimer::exit_tree() {
    General* g = General::find(*this);
    if (!g || !is_playing()) return;
    g->day_night_animation_second = current_position();
    g->save_save();
}

void DayNightTimer::validate(std::vector<std::string>& errors) const {
    AnimationPlayer::validate(errors);
    if (autoplay.empty() || !has_animation(autoplay))
        errors.push_back("DayNightTimer needs its cycle animation as its autoplay");
}

}  // namespace game
