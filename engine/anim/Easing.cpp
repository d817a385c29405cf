/*
 * Computes eased progress from one set of ease-in shapes. ease() settles both ends, then ease_in()
 * gives the curve, ease_out() mirrors it, and the two-sided modes join two half-size curves at
 * 0.5.
 */
#include "engine/anim/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

double ease_in(Transition transition, double t) {
    switch (transition) {
        case Transition::Linear:
            return t;
        case Transition::Sine:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Transition::Quad:
            return t * t;
        case Transition::Cubic:
            return t * t * t;
        case Transition::Quart:
            return t * t * t * t;
        case Transition::Quint:
            return t * t * t * t * t;
        case Transition::Expo:
            // The power at t = 0 is 2^-10, about 0.001 and not 0, hence the separate case.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Transition::Circ:
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Transition::Back: {
            constexpr double s = 1.70158;
            // Negative while t is below s / (s + 1), about 0.63: t = 0.5 gives about -0.088.
            return t * t * ((s + 1.0) * t - s);
        }
    }
    return t;
}

double ease_out(Transition transition, double t) {
    // Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0 - ease_in(transition, 1.0 - t);
}

}  // namespace

double ease(Transition transition, Ease e, double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (e) {
        case Ease::In:
            return ease_in(transition, t);
        case Ease::Out:
            return ease_out(transition, t);
        case Ease::InOut:
            // Quad at 0.75 takes the second half: 0.5 + ease_out(0.5) / 2 = 0.5 + 0.75 / 2 =
            // 0.875.
            return t < 0.5 ? ease_in(transition, 2.0 * t) / 2.0
                           : 0.5 + ease_out(transition, 2.0 * t - 1.0) / 2.0;
        case Ease::OutIn:
            return t < 0.5 ? ease_out(transition, 2.0 * t) / 2.0
                           : 0.5 + ease_in(transition, 2.0 * t - 1.0) / 2.0;
    }
    return t;
}

}  // namespace engine
