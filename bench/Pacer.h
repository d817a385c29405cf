#pragma once
// Sleeps until the next 60 Hz tick is due, as the window loop does: the work
// timed after it starts on whatever a 16 ms sleep leaves of the caches.
#include <chrono>
#include <thread>

namespace bench {

class Pacer {
public:
    void wait() {
        due_ += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(due_);
    }

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace bench
