#include "engine/core/TickQueue.h"

#include <algorithm>

namespace engine {

TickQueue::Handle TickQueue::schedule(uint64_t due, uint64_t period, std::function<void()> fire) {
    auto h = std::make_shared<Entry>();
    h->due = due;
    h->period = period;
    h->fire = std::move(fire);
    entries_.push_back(h);
    return h;
}

void TickQueue::run(uint64_t now) {
    const size_t count = entries_.size();
    bool any_done = false;
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->cancelled) {
            any_done = true;
            continue;
        }
        if (e->due > now) continue;
        // Keep the entry alive while it fires: the callback may cancel or
        // reschedule, and may add entries (which can reallocate the vector).
        Handle keep = entries_[i];
        if (e->period > 0) {
            e->due += e->period;
        } else {
            e->cancelled = true;
            any_done = true;
        }
        keep->fire();
    }
    if (any_done) std::erase_if(entries_, [](const Handle& h) { return h->cancelled; });
}

size_t TickQueue::pending() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const Handle& h) { return !h->cancelled; });
}

}  // namespace engine
