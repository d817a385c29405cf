// The order of one tick is a contract the game's scripts rely on.
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/Node2D.h"
#include "tests/support/Probe.h"

namespace test {
namespace {

using engine::Node;
using engine::SceneTree;

// Marks in the shared log the point where service hooks run after physics. It stays silent until a
// test sets the log pointer.
struct OverlapProbe final : engine::TreeService {
    Log* log = nullptr;
    void after_physics(SceneTree&) override {
        if (log) log->push_back("overlaps");
    }
};

// Brings in other services the first time its hooks run, as a service that
// builds on another may.
struct LateStarter final : engine::TreeService {
    // Each N makes a distinct type, and services are looked up by type, so each number stands for
    // a separate service.
    template <int N>
    struct Extra final : engine::TreeService {};
    // Adds to the tree's services while the tree is running through their hooks. From the second
    // tick on, the same requests find the services that already exist.
    void after_input(SceneTree& tree) override {
        tree.service<Extra<1>>();
        tree.service<Extra<2>>();
        tree.service<Extra<3>>();
        tree.service<Extra<4>>();
        ++runs;
    }
    int runs = 0;
};

class TickOrder : public ::testing::Test {
protected:
    Log log;  // before the tree: exits still write to it while the tree dies
    SceneTree tree;
};

TEST_F(TickOrder, OneTickRunsItsStagesInTheDocumentedOrder) {
    tree.add_singleton(std::make_unique<Probe>("Single", &log));
    auto scene = std::make_unique<Probe>("Scene", &log);
    auto* child = scene->make_child<Probe>("Child", &log);
    auto* doomed = scene->make_child<Probe>("Doomed", &log);
    // set_current_scene returns a plain Node pointer. The typed ref brings back the Probe type
    // without a cast here.
    Probe* scene_ptr = tree.set_current_scene(std::move(scene))->ref<Probe>().get();
    auto* timer = scene_ptr->make_child<engine::Timer>();
    timer->one_shot = true;
    timer->timeout.connect(timer, [&] { log.push_back("timer"); });
    // This timer and the wait below are both due after a single tick, so the one step shows where
    // each falls relative to physics.
    timer->start(1.0 / 60.0);
    child->wait_then_note(1.0 / 60.0, "wait");
    tree.service<OverlapProbe>().log = &log;
    tree.call_deferred(nullptr, [&] { log.push_back("deferred"); });
    doomed->queue_free();
    auto next = std::make_unique<Probe>("Next", &log);
    tree.change_scene_to_node(std::move(next));
    tree.push_input({});
    // Building the scene has already logged enter and ready entries. Without this the log would
    // hold more than the one tick.
    log.clear();

    tree.step();

    // Input goes last-drawn first; exits run children first.
    const Log expected = {
        "Child input", "Scene input", "Single input",  // Doomed is already queued for freeing
        "timer",       "Child wait",  "Single physics", "Scene physics", "Child physics",
        "overlaps",    "deferred",    "Doomed exit",    "Child exit",    "Scene exit",
        "Next enter",  "Next ready",  "Single process", "Next process",
    };
    // Doomed was queued before the step, so it gets neither input nor physics, and it exits only
    // after the deferred calls. The scene swap comes after that but before the process pass, so
    // the old scene gets physics and no process, and Next gets process and no physics.
    EXPECT_EQ(log, expected);
}

TEST_F(TickOrder, NodesAddedDuringThePhysicsPassStartNextTick) {
    struct Spawner final : Probe {
        using Probe::Probe;
        void physics_process(double d) override {
            Probe::physics_process(d);
            // Limits the spawner to one child over both steps, so the counts below are about a
            // single node.
            if (!spawned) {
                spawned = true;
                add_child(std::make_unique<Probe>("Late", log_ptr));
            }
        }
        bool spawned = false;
        // A local class cannot reach the fixture's log, so the address is kept here for the child.
        // It must be set before the first physics pass.
        Log* log_ptr = nullptr;
    };
    auto scene = std::make_unique<Spawner>("Spawner", &log);
    scene->log_ptr = &log;
    tree.set_current_scene(std::move(scene));
    log.clear();
    tree.step();
    // Late joins in the middle of the first physics pass and is left out of it, yet the process
    // pass later in that tick includes it. Its first physics call comes in the second step.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Late physics"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Late process"), 1);
    log.clear();
    tree.step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Late physics"), 1);
}

TEST_F(TickOrder, NodesFreedOrRemovedDuringThePassAreSkipped) {
    struct Killer final : Probe {
        using Probe::Probe;
        // Killer is the first child, so this runs before its three siblings have had their turn in
        // the same pass.
        void physics_process(double d) override {
            Probe::physics_process(d);
            if (Node* v = get_node("../Victim")) v->queue_free();
            // Removed stays alive but is outside the tree, so being alive is not enough to get a
            // turn.
            if (Node* r = get_node("../Removed")) parked = parent()->remove_child(r);
            // Removed and destroyed at once: its slot in the pass must not be read.
            if (Node* d = get_node("../Dropped")) parent()->remove_child(d).reset();
        }
        // Holds the removed node so that it is not destroyed, which sets this case apart from
        // Dropped.
        std::unique_ptr<Node> parked;
    };
    auto scene = std::make_unique<Probe>("Scene", &log);
    scene->make_child<Killer>("Killer", &log);
    scene->make_child<Probe>("Victim", &log);
    scene->make_child<Probe>("Removed", &log);
    scene->make_child<Probe>("Dropped", &log);
    tree.set_current_scene(std::move(scene));
    log.clear();
    tree.step();
    // queue_free destroys Victim only later in the tick, but the request alone must already keep
    // it out of the rest of the pass.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Victim physics"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Removed physics"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dropped physics"), 0);
    EXPECT_EQ(tree.current_scene()->get_node("Victim"), nullptr);
}

// The passes leave out nodes whose class does not override their callback; a
// class the registry does not know, under one whose own callbacks are empty,
// must still be reached by all three.
TEST_F(TickOrder, EveryPassReachesAnUnregisteredClassThatOverridesIt) {
    struct Counter final : engine::Node2D {
        int physics = 0, frames = 0, inputs = 0;
        void physics_process(double) override { ++physics; }
        void process(double) override { ++frames; }
        void input(const engine::InputEvent&) override { ++inputs; }
    };
    auto scene = std::make_unique<engine::Node2D>();
    auto* counter = scene->make_child<Counter>();
    tree.set_current_scene(std::move(scene));
    // One event for two steps: it is delivered in the first and must not come again in the second,
    // so inputs ends at 1 while the other two counters reach 2.
    tree.push_input({});
    tree.step();
    tree.step();
    EXPECT_EQ(counter->physics, 2);
    EXPECT_EQ(counter->frames, 2);
    EXPECT_EQ(counter->inputs, 1);
}

TEST_F(TickOrder, InputSkipsNodesAnEarlierHandlerDestroyed) {
    struct Dropper final : Probe {
        using Probe::Probe;
        void input(const engine::InputEvent& e) override {
            Probe::input(e);
            // Drawn before this one, so its turn for input comes later.
            if (Node* d = get_node("../Dropped")) parent()->remove_child(d).reset();
        }
    };
    auto scene = std::make_unique<Probe>("Scene", &log);
    // Added before Dropper and so drawn before it. Input goes last-drawn first, which gives
    // Dropper its turn while Dropped is still waiting.
    scene->make_child<Probe>("Dropped", &log);
    scene->make_child<Dropper>("Dropper", &log);
    tree.set_current_scene(std::move(scene));
    tree.push_input({});
    // The first event destroys Dropped. The second checks that a later event of the same tick does
    // not reach it either, and that Dropper copes with finding it gone.
    tree.push_input({});
    log.clear();
    tree.step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dropper input"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dropped input"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Scene input"), 2);
}

TEST_F(TickOrder, AServiceMayStartOthersFromItsHooks) {
    // The reference is read again after more services have been added, so a service must keep its
    // address as their number grows.
    auto& starter = tree.service<LateStarter>();
    // Registered after the starter, so the walk over the hooks still has to reach it once the
    // starter has added four more.
    tree.service<LateStarter::Extra<0>>();  // its hooks come after the starter's
    tree.step();
    tree.step();
    EXPECT_EQ(starter.runs, 2);
    EXPECT_NE(tree.find_service<LateStarter::Extra<4>>(), nullptr);
}

TEST_F(TickOrder, SceneChangeKeepsSingletonsAndHappensAtTheEndOfTheTick) {
    Node* single = tree.add_singleton(std::make_unique<Probe>("Single", &log));
    tree.set_current_scene(std::make_unique<Probe>("First", &log));
    tree.change_scene_to_node(std::make_unique<Probe>("Second", &log));
    // The change has only been asked for. Until the tree is stepped, the old scene remains the
    // current one.
    EXPECT_EQ(tree.current_scene_name(), "First");
    tree.step();
    EXPECT_EQ(tree.current_scene_name(), "Second");
    EXPECT_EQ(tree.root()->get_node("/root/Single"), single);
    // Singletons sit directly under the root. This one was added before the scene and keeps index
    // 0 when the scene beside it is replaced.
    EXPECT_EQ(tree.root()->child(0), single);
    EXPECT_EQ(tree.root()->get_node("/root/Second"), tree.current_scene());
    EXPECT_EQ(tree.root()->get_node("/root/First"), nullptr);
}

TEST_F(TickOrder, DeferredCallsOfFreedOwnersAreDropped) {
    Node* a = tree.set_current_scene(std::make_unique<Probe>("A", &log));
    Node* b = a->make_child<Probe>("B", &log);
    int calls = 0;
    tree.call_deferred(b, [&] { ++calls; });
    tree.call_deferred(a, [&] { ++calls; });
    // b dies before its deferred call comes due. Only the call owned by a may run; without the
    // owner check the count would be 2.
    a->remove_child(b).reset();
    tree.step();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace test
