/*
 * Runs a countdown as an entry in the tree's TickQueue. In the tree the entry's due tick tells the
 * time left; outside it remaining_ticks_ does, and leaving or entering converts one into the
 * other. The entry's callback holds a bare this, so the destructor must cancel it.
 */
#include "engine/core/Timer.h"

#include "engine/core/SceneTree.h"

namespace engine {

ENGINE_REGISTER(Timer) {
    cls.property("wait_time", &Timer::wait_time);
    cls.property("one_shot", &Timer::one_shot);
    cls.property("autostart", &Timer::autostart);
    cls.method("start", &Timer::start);
    cls.method("stop", &Timer::stop);
    cls.method("is_stopped", &Timer::is_stopped);
    cls.signal("timeout", &Timer::timeout);
}

Timer::~Timer() {
    TickQueue::cancel(entry_);
}

void Timer::start(double seconds) {
    if (seconds > 0.0) wait_time = seconds;
    TickQueue::cancel(entry_);
    entry_.reset();
    running_ = true;
    uint64_t ticks = SceneTree::seconds_to_ticks(wait_time);
    if (tree()) {
        schedule(ticks);
    } else {
        remaining_ticks_ = ticks;
    }
}

void Timer::stop() {
    running_ = false;
    TickQueue::cancel(entry_);
    entry_.reset();
}

double Timer::time_left() const {
    if (!running_) return 0.0;
    if (!entry_ || !tree()) return double(remaining_ticks_) * SceneTree::kTickSeconds;
    uint64_t now = tree()->ticks();
    return entry_->due > now ? double(entry_->due - now) * SceneTree::kTickSeconds : 0.0;
}

void Timer::schedule(uint64_t ticks) {
    SceneTree* t = tree();
    // The first wait may be shorter than the period: a repeating timer that left with 30 ticks to
    // go fires 30 ticks after its return, then at its full wait time.
    uint64_t period = one_shot ? 0 : SceneTree::seconds_to_ticks(wait_time);
    entry_ = t->tick_queue().schedule(t->ticks() + ticks, period, [this] { on_due(); });
}

void Timer::on_due() {
    if (one_shot) {
        // Cleared before the emission, so a timeout listener can call start() without its new
        // entry being wiped here.
        running_ = false;
        entry_.reset();
    }
    timeout.emit();
}

void Timer::enter_tree() {
    if (running_ && !entry_) schedule(remaining_ticks_ > 0 ? remaining_ticks_ : 1);
}

void Timer::ready() {
    if (autostart && !running_) start();
}

void Timer::exit_tree() {
    if (running_ && entry_) {
        uint64_t now = tree()->ticks();
        remaining_ticks_ = entry_->due > now ? entry_->due - now : 1;
        TickQueue::cancel(entry_);
        entry_.reset();
    }
}

}  // namespace engine
