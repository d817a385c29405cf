#pragma once
// The timers and waits of a tree, fired in start order when their tick comes.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class TickQueue final {
public:
    struct Entry {
        uint64_t due = 0;
        uint64_t period = 0;  // > 0: fires again every period ticks
        bool cancelled = false;
        std::function<void()> fire;
    };
    using Handle = std::shared_ptr<Entry>;

    // Fires `fire` at tick `due` (and every `period` ticks after when period > 0).
    Handle schedule(uint64_t due, uint64_t period, std::function<void()> fire);
    static void cancel(const Handle& h) {
        if (h) h->cancelled = true;
    }
    // Fires every entry due at or before `now`, in the order they were scheduled.
    // Entries scheduled while firing wait for a later call.
    void run(uint64_t now);
    size_t pending() const;

private:
    std::vector<Handle> entries_;
};

}  // namespace engine
