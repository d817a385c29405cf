#pragma once
// Runs properties of nodes from one value to another over seconds of tick
// time, eased. Several runs may go at once; `finished` follows the last. A
// tween is a node: freeing it (or its owner above it) stops everything, and a
// run whose target is freed just ends.
#include <string>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"

namespace engine {

class Tween final : public Node {
    ENGINE_CLASS(Tween, Node)
public:
    Tween() = default;
    explicit Tween(std::string name) : Node(std::move(name)) {}

    // Scales the tick time the runs see (1000 finishes a typewriter at once).
    double speed_scale = 1.0;

    // Adds a run; it goes from start() on (at once if the tween is running).
    void interpolate_property(Node& target, const std::string& property, Variant from, Variant to,
                              double seconds, Transition transition = Transition::Linear,
                              Ease ease = Ease::InOut, double delay = 0.0);
    // Runs without a delay show their start value at once.
    void start();
    // Drops every run without `finished`.
    void stop();
    bool is_active() const { return active_; }
    size_t run_count() const { return runs_.size(); }

    Signal finished;

    void physics_process(double delta) override;

private:
    struct Run {
        NodeRef<Node> target;
        const PropertyInfo* property;
        Variant from, to;
        double seconds, delay;
        Transition transition;
        Ease ease;
        double elapsed = 0.0;
        bool done = false;
    };
    void apply(Run& run, double progress);

    std::vector<Run> runs_;
    bool active_ = false;
};

}  // namespace engine
