/*
 * Holds a bounded value whose setters all end in set_value(), the one place that snaps, clamps and
 * signals.
 */
#include "engine/ui/Range.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER(Range) {
    cls.property("min_value", &Range::min_value, &Range::set_min_value);
    cls.property("max_value", &Range::max_value, &Range::set_max_value);
    cls.property("step", &Range::step, &Range::set_step);
    cls.property("value", &Range::value, &Range::set_value);
    cls.method("set_value", &Range::set_value);
    cls.method("get_value", &Range::value);
    cls.method("get_as_ratio", &Range::ratio);
    cls.signal("value_changed", &Range::value_changed);
}

void Range::set_min_value(double v) {
    min_ = v;
    set_value(value_);
}

void Range::set_max_value(double v) {
    max_ = v;
    set_value(value_);
}

void Range::set_step(double v) {
    step_ = std::max(0.0, v);
    set_value(value_);
}

void Range::set_value(double v) {
    // Steps count from min_, and the clamp comes after the snap so the maximum stays reachable.
    // With bounds 0 to 10 and a step of 4, 9 snaps to 8, while 10 rounds to 12 and is clamped to
    // 10.
    if (step_ > 0.0) v = min_ + std::round((v - min_) / step_) * step_;
    // std::clamp needs low <= high; with max_ below min_ the value is held at min_.
    v = std::clamp(v, min_, std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    value_changed.emit(value_);
}

double Range::ratio() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

void Range::set_ratio(double r) {
    set_value(min_ + std::clamp(r, 0.0, 1.0) * (max_ - min_));
}

}  // namespace engine
