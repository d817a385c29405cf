// One tick of a busy tree: 2,000 nodes, 200 running timers, 200 pending tasks.
#include <benchmark/benchmark.h>

#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/core/Timer.h"

namespace {

class Looper final : public engine::Node {
public:
    using Node::Node;
    int laps = 0;
    engine::Task<> loop() {
        for (;;) {
            co_await engine::wait(0.1);
            ++laps;
        }
    }
    void physics_process(double) override { ++frames; }
    int frames = 0;
};

void BM_TickOfBusyTree(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Node* scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene"));
    int made = 1;
    for (int group = 0; group < 20 && made < 2000; ++group) {
        engine::Node* g = scene->make_child<engine::Node>("G" + std::to_string(group));
        ++made;
        for (int i = 0; i < 99 && made < 2000; ++i, ++made) {
            if (i < 10) {
                auto* t = g->make_child<engine::Timer>(0.25 + 0.01 * i, false);
                t->timeout.connect(t, [] {});
                t->start();
            } else if (i < 20) {
                g->make_child<Looper>("L" + std::to_string(i))->loop();
            } else {
                g->make_child<engine::Node>("N" + std::to_string(i));
            }
        }
    }
    const bool touching = state.range(0) != 0;
    engine::InputEvent move;
    move.kind = engine::InputEvent::Kind::TouchMove;
    for (auto _ : state) {
        if (touching) tree.push_input(move);
        tree.step();
    }
    state.counters["nodes"] = double(tree.preorder().size());
    state.counters["timers+waits"] = double(tree.tick_queue().pending());
}
// Arg 1: a finger moves every tick, as while the joystick is held.
BENCHMARK(BM_TickOfBusyTree)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
