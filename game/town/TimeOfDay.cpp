/*
 * Turns a cycle position into a time name by scanning ascending limits: 115 is past 110 but below
 * 120, so "zakat".
 */
#include "game/town/TimeOfDay.h"

namespace game {

namespace {
struct Phase {
    double until;  // excluded
    const char* time;
};
constexpr Phase kPhases[] = {
    {110, "day"}, {120, "zakat"}, {250, "night"}, {280, "rassvet"}, {TimeOfDay::kCycle, "day"}};
}  // namespace

void TimeOfDay::follow(double position, std::string& time) {
    // The negated test turns NaN away as well as negatives.
    if (!(position >= 0.0)) return;
    for (const Phase& p : kPhases) {
        if (position < p.until) {
            time = p.time;
            return;
        }
    }
}

}  // namespace game
