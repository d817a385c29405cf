/*
 * Checks coroutine tasks that belong to a node: they run at once up to their first real wait, then
 * go on as the tree is stepped. Worker offers one routine for each kind of wait and logs its
 * progress, and the Tasks fixture supplies the tree and scene that drive it. The tests drop the
 * returned Task objects, so a pending frame is kept by its owner node and dies with it. At 60
 * ticks a second, the half-second wait lasts 30 steps.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "engine/core/Timer.h"
#include "tests/support/Probe.h"

namespace test {
namespace {

using engine::Node;
using engine::SceneTree;
using engine::Task;

class Worker final : public Node {
public:
    using Node::Node;
    std::vector<std::string> log;
    // polls() reads this anew at each check, so a test lets the routine go by clearing it between
    // steps.
    bool hold = true;
    engine::Signal go;

    Task<> pass(int id) {
        log.push_back("start " + std::to_string(id));
        co_await engine::wait(0.5);
        log.push_back("end " + std::to_string(id));
    }
    // Still pending when the caller first awaits it, which forces the caller to suspend and be
    // resumed by its child.
    Task<int> compute() {
        co_await engine::wait_ticks(2);
        co_return 42;
    }
    Task<> uses_child() {
        int v = co_await compute();
        log.push_back("got " + std::to_string(v));
    }
    Task<> uses_ready_child() {
        int v = co_await ready_value();
        log.push_back("ready " + std::to_string(v));
    }
    // Has no wait, so it is finished by the time the caller awaits it, and the caller goes on
    // without suspending.
    Task<int> ready_value() { co_return 7; }
    Task<> waits_signal() {
        engine::VariantList args = co_await go;
        // The awaited emission arrives as a list, which is empty when the signal was emitted
        // without values. The dash keeps that case from indexing into nothing.
        log.push_back("signal " + (args.empty() ? std::string("-") : args[0].to_string()));
    }
    Task<> polls() {
        co_await engine::poll_while(*this, [this] { return hold; });
        log.push_back("released");
    }
    Task<> long_loop(int n) {
        // Many awaits that are ready at once must not grow the stack.
        for (int i = 0; i < n; ++i) co_await ready_value();
        log.push_back("loop done");
    }
};

class Tasks : public ::testing::Test {
protected:
    Tasks() { scene = tree.set_current_scene(std::make_unique<Node>("Scene")); }
    Worker* worker(const char* name = "W") { return scene->make_child<Worker>(name); }
    void step(int n) {
        for (int i = 0; i < n; ++i) tree.step();
    }
    SceneTree tree;
    Node* scene;
};

TEST_F(Tasks, ReturnToTheCallerAtTheFirstWaitAndOverlap) {
    // The three overlap: started at ticks 0, 10 and 20, each waits 30 ticks, so they end at 30, 40
    // and 50.
    Worker* w = worker();
    w->pass(1);
    EXPECT_EQ(w->log, (std::vector<std::string>{"start 1"}));
    step(10);
    w->pass(2);
    step(10);
    w->pass(3);
    EXPECT_EQ(w->pending_task_count(), 3u);
    step(10);  // tick 30: the first ends
    EXPECT_EQ(w->log.back(), "end 1");
    step(20);
    EXPECT_EQ(w->log, (std::vector<std::string>{"start 1", "start 2", "start 3", "end 1", "end 2",
                                                "end 3"}));
    EXPECT_EQ(w->pending_task_count(), 0u);
}

TEST_F(Tasks, FreeingTheOwnerDestroysPendingFramesWithoutResuming) {
    Worker* w = worker();
    auto life = w->ref();
    w->pass(1);
    w->uses_child();
    w->waits_signal();
    // Three kinds of wait are open here: a timed one, one on a child task and one on a signal.
    // Each must be cancelled with the node.
    w->queue_free();
    step(1);
    EXPECT_FALSE(life);
    // Twice the 30 ticks of the timed wait, so a wait that had survived would have come due by
    // now.
    step(60);  // nothing resumes into a dead frame (ASan would tell)
}

TEST_F(Tasks, AwaitChildTasksSignalsAndPolls) {
    Worker* w = worker();
    w->uses_child();
    w->uses_ready_child();
    w->waits_signal();
    // All four routines have now been started, but only the one whose child was already finished
    // has logged anything.
    w->polls();
    EXPECT_EQ(w->log, (std::vector<std::string>{"ready 7"}));
    step(2);
    EXPECT_EQ(w->log.back(), "got 42");
    w->go.emit(5);
    EXPECT_EQ(w->log.back(), "signal 5");
    w->go.emit(6);  // the awaiter took one emission only
    EXPECT_EQ(w->log.back(), "signal 5");
    step(30);
    EXPECT_EQ(std::count(w->log.begin(), w->log.end(), "released"), 0);
    w->hold = false;
    // Asks only that the release is noticed within six ticks, not on the very next one.
    step(6);
    EXPECT_EQ(w->log.back(), "released");
    w->long_loop(200000);
    EXPECT_EQ(w->log.back(), "loop done");
}

TEST_F(Tasks, AnAwaiterWhoseFrameDiesIsNotResumedByItsChild) {
    Worker* parent = worker("Parent");
    Worker* other = worker("Other");
    (void)parent;
    // The parent awaits a routine owned by another node, then the parent dies.
    struct Bridge {
        // The awaiting frame goes with self, while the frame of compute belongs to the other node
        // and outlives it.
        static Task<> run(Worker& self, Worker& owner_of_child) {
            co_await owner_of_child.compute();
            self.log.push_back("resumed");
        }
    };
    Bridge::run(*parent, *other);
    parent->queue_free();
    // The parent is gone after the first step. compute still finishes on the second, with no
    // awaiter left to resume.
    step(5);
    EXPECT_TRUE(other->log.empty());
}

TEST_F(Tasks, SingletonTasksSurviveSceneChanges) {
    auto* single = static_cast<Worker*>(tree.add_singleton(std::make_unique<Worker>("Single")));
    Worker* local = worker();
    single->pass(1);
    local->pass(2);
    tree.change_scene_to_node(std::make_unique<Node>("Next"));
    // The old scene, and local with it, is freed in the first of these steps, so only single may
    // be read afterwards. Forty ticks carry its 30-tick wait to the end.
    step(40);
    EXPECT_EQ(single->log, (std::vector<std::string>{"start 1", "end 1"}));
}

}  // namespace
}  // namespace test
