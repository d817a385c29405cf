#pragma once
// A handle to a timer that someone else owns. Once the timer is gone it reads
// as stopped and ignores starts, so a blackboard field never dangles.
#include "engine/core/NodeRef.h"
#include "engine/core/Timer.h"

namespace engine {

class TimerRef final {
public:
    TimerRef() = default;
    TimerRef(Timer* t) : ref_(t ? t->ref<Timer>() : NodeRef<Timer>{}) {}

    Timer* get() const { return ref_.get(); }
    Timer* operator->() const { return ref_.get(); }
    explicit operator bool() const { return ref_.get() != nullptr; }

    bool is_stopped() const { return !ref_ || ref_->is_stopped(); }
    double time_left() const { return ref_ ? ref_->time_left() : 0.0; }
    void start(double seconds = -1.0) const {
        if (Timer* t = ref_.get()) t->start(seconds);
    }
    void stop() const {
        if (Timer* t = ref_.get()) t->stop();
    }

private:
    NodeRef<Timer> ref_;
};

}  // namespace engine
