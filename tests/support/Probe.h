/*
 * Each overridden callback hands a fixed word to note(), which appends it to the log after the
 * node's name, so probes that share one log show the order of calls between them. The log is
 * borrowed: it must outlive the probe, whose exit from the tree is written too.
 */
#pragma once
// A node that writes what happens to it into a shared log.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/Task.h"

namespace test {

using Log = std::vector<std::string>;

class Probe : public engine::Node {
    ENGINE_CLASS(Probe, engine::Node)
public:
    Probe() = default;
    Probe(std::string name, Log* log) : Node(std::move(name)), log_(log) {}

    void enter_tree() override { note("enter"); }
    void ready() override { note("ready"); }
    void exit_tree() override { note("exit"); }
    void physics_process(double) override { note("physics"); }
    void process(double) override { note("process"); }
    void input(const engine::InputEvent&) override { note("input"); }

    void ping(int v) {
        pinged.push_back(v);
        note("ping " + std::to_string(v));
    }
    std::vector<int> pinged;
    // `what` is taken by value, so the text lives in the coroutine across the wait.
    engine::Task<> wait_then_note(double seconds, std::string what) {
        co_await engine::wait(seconds);
        note(what);
    }

    // A probe without a log writes nothing, though ping() still fills `pinged`. A node named A
    // logs "A enter" or "A ping 3".
    void note(const std::string& what) {
        if (log_) log_->push_back(name() + " " + what);
    }
    bool quiet_lifecycle = false;

private:
    Log* log_ = nullptr;
};

}  // namespace test
