#pragma once
// A value between `min_value` and `max_value`, snapped to `step` (0: any
// value). Every change raises `value_changed(value)`, whether a finger or the
// code made it; a set that leaves the value as it was raises nothing. A new
// bound pulls the value inside it.
#include "engine/ui/TouchControl.h"

namespace engine {

class Range : public TouchControl {
    ENGINE_CLASS(Range, TouchControl)
public:
    double min_value() const { return min_; }
    void set_min_value(double v);
    double max_value() const { return max_; }
    void set_max_value(double v);
    double step() const { return step_; }
    void set_step(double v);
    double value() const { return value_; }
    void set_value(double v);
    // Where the value stands between the bounds, 0 to 1.
    double ratio() const;
    void set_ratio(double r);

    Signal value_changed;

private:
    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double value_ = 0.0;
};

}  // namespace engine
