/*
 * Keeps General's time in step with the town's animation: ready() looks up General and the timer
 * once, and from then on each physics tick passes the timer's position to TimeOfDay.
 */
#include "game/town/DayNightCycle.h"

#include "engine/core/ChildPath.h"
#include "game/state/General.h"
#include "game/town/DayNightTimer.h"
#include "game/town/TimeOfDay.h"

namespace game {

namespace {
const engine::ChildPath<DayNightCycle, DayNightTimer> kTimer{"DayNightTimer"};
}  // namespace

ENGINE_REGISTER(DayNightCycle) {
    cls.method("day", &DayNightCycle::day);
    cls.method("zakat", &DayNightCycle::zakat);
    cls.method("night", &DayNightCycle::night);
    cls.method("rassvet", &DayNightCycle::rassvet);
}

void DayNightCycle::ready() {
    g_ = General::find(*this);
    timer_ = kTimer.in(*this);
    follow();
}

void DayNightCycle::physics_process(double) {
    follow();
}

// With General or the timer missing, or the animation stopped, the time simply keeps its last
// value.
void DayNightCycle::follow() {
    if (g_ && timer_ && timer_->is_playing())
        TimeOfDay::follow(timer_->current_position(), g_->time);
}

void DayNightCycle::set_time(const char* time) {
    if (g_) g_->time = time;
}

void DayNightCycle::validate(std::vector<std::string>& errors) const {
    if (!kTimer.in(*this)) errors.push_back("DayNightCycle needs its DayNightTimer");
}

}  // namespace game
