#pragma once
// A countdown node: wait time, one-shot or repeating, timeout signal. It runs
// only while it is in the tree (leaving pauses it, entering resumes it).
#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/TickQueue.h"

namespace engine {

class Timer : public Node {
    ENGINE_CLASS(Timer, Node)
public:
    Timer() = default;
    explicit Timer(double wait_seconds, bool one_shot_ = true)
        : wait_time(wait_seconds), one_shot(one_shot_) {}
    ~Timer() override;

    double wait_time = 1.0;
    bool one_shot = false;
    bool autostart = false;
    Signal timeout;

    // Starts (or restarts from the full time); a positive argument sets wait_time first.
    void start(double seconds = -1.0);
    void stop();
    bool is_stopped() const { return !running_; }
    double time_left() const;

    void enter_tree() override;
    void ready() override;
    void exit_tree() override;

private:
    void schedule(uint64_t ticks);
    void on_due();

    bool running_ = false;
    uint64_t remaining_ticks_ = 0;  // while out of the tree
    TickQueue::Handle entry_;
};

}  // namespace engine
