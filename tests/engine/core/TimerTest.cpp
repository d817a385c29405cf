/*
 * Checks when timers fire by stepping a tree and noting the tick of each timeout. One tick is 1/60
 * second, so times turn into whole numbers of steps: 0.5 seconds is 30. The fixture owns the tree
 * and a plain scene, and timers created under that scene report into one shared list. A timer
 * counts only once it is started and only while it is in the tree.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/core/TimerRef.h"
#include "tests/support/Probe.h"

namespace test {
namespace {

using engine::Node;
using engine::SceneTree;
using engine::Timer;

class TimerRules : public ::testing::Test {
protected:
    TimerRules() { scene = tree.set_current_scene(std::make_unique<Node>("Scene")); }
    // The timer is returned stopped, so the test picks the tick it starts from. It also owns its
    // own connection, which therefore ends with it.
    Timer* add_timer(double seconds, bool one_shot) {
        auto* t = scene->make_child<Timer>(seconds, one_shot);
        t->timeout.connect(t, [this] { fired.push_back(tree.ticks()); });
        return t;
    }
    SceneTree tree;
    Node* scene;
    std::vector<uint64_t> fired;
};

TEST_F(TimerRules, OneShotFiresOnceAfterItsWholeTicksRepeatingKeepsGoing) {
    Timer* once = add_timer(0.5, true);
    once->start();
    // Ninety steps leave room for three firings, so a single entry shows that the timer really
    // stopped.
    for (int i = 0; i < 90; ++i) tree.step();
    EXPECT_EQ(fired, (std::vector<uint64_t>{30}));
    EXPECT_TRUE(once->is_stopped());

    fired.clear();
    Timer* again = add_timer(0.25, false);
    again->start();
    uint64_t t0 = tree.ticks();
    // The third firing is due after 45 steps, since 0.25 seconds is 15 ticks. The extra step shows
    // that nothing more follows at once.
    for (int i = 0; i < 46; ++i) tree.step();
    EXPECT_EQ(fired, (std::vector<uint64_t>{t0 + 15, t0 + 30, t0 + 45}));
    EXPECT_FALSE(again->is_stopped());
}

TEST_F(TimerRules, StartRestartsFromTheFullTimeAndStopCancels) {
    Timer* t = add_timer(1.0, true);
    t->start();
    for (int i = 0; i < 40; ++i) tree.step();
    // 40 of the 60 ticks are used up, which leaves 20.
    EXPECT_NEAR(t->time_left(), 20.0 / 60.0, 1e-9);
    t->start();  // restart: a full second from now
    EXPECT_NEAR(t->time_left(), 1.0, 1e-9);
    // If the restart had kept the old progress, the timer would have fired after 20 of these
    // steps.
    for (int i = 0; i < 59; ++i) tree.step();
    EXPECT_TRUE(fired.empty());
    tree.step();
    EXPECT_EQ(fired.size(), 1u);

    t->start(0.1);
    t->stop();
    // 0.1 seconds is 6 ticks, so a timer that had not been stopped would have fired well within
    // these steps.
    for (int i = 0; i < 30; ++i) tree.step();
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_TRUE(t->is_stopped());
    EXPECT_EQ(t->time_left(), 0.0);
}

TEST_F(TimerRules, RunsOnlyWhileInTheTree) {
    Timer* t = add_timer(0.5, true);
    t->start();
    for (int i = 0; i < 10; ++i) tree.step();
    // 10 of 30 ticks have passed. The returned pointer has to be kept, or the timer would be
    // destroyed. The 100 steps outside the tree do not count, so 20 remain once it is back: 19
    // without firing, then one that fires.
    auto parked = scene->remove_child(t);
    for (int i = 0; i < 100; ++i) tree.step();
    EXPECT_TRUE(fired.empty());
    scene->add_child(std::move(parked));
    for (int i = 0; i < 19; ++i) tree.step();
    EXPECT_TRUE(fired.empty());
    tree.step();
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerRules, HandleToATimerWhoseParentWasFreedReadsStopped) {
    Node* holder = scene->make_child<Node>("Holder");
    Timer* t = holder->make_child<Timer>(5.0, true);
    t->start();
    engine::TimerRef handle(t);
    EXPECT_FALSE(handle.is_stopped());
    // Frees the timer along with its parent. From the next step on t dangles, and only the handle
    // may be used.
    holder->queue_free();
    tree.step();
    EXPECT_TRUE(handle.is_stopped());
    EXPECT_EQ(handle.time_left(), 0.0);
    handle.start(1.0);  // no effect, no crash
    EXPECT_TRUE(handle.is_stopped());
    EXPECT_TRUE(engine::TimerRef{}.is_stopped());
}

TEST_F(TimerRules, TimersFireInTheOrderTheyWereStarted) {
    std::vector<std::string> order;
    // The names are not in alphabetical order, so sorting by name could not pass for start order.
    // All three come due in the same step.
    for (const char* name : {"b", "a", "c"}) {
        auto* t = scene->make_child<Timer>(0.1, true);
        // name is captured by value because the loop variable changes before any timer fires.
        t->timeout.connect(t, [&order, name] { order.push_back(name); });
        t->start();
    }
    for (int i = 0; i < 6; ++i) tree.step();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(TimerRules, AutostartTimerFromItsOwnFieldsWhenReady) {
    auto t = std::make_unique<Timer>();
    t->wait_time = 0.2;
    t->one_shot = true;
    t->autostart = true;
    // The raw pointer stays valid after the move below, since only ownership changes hands and the
    // timer stays where it is.
    t->timeout.connect(t.get(), [this] { fired.push_back(tree.ticks()); });
    uint64_t t0 = tree.ticks();
    // start() is not called here. Joining a running tree makes the timer ready, and that starts it
    // with the fields set above: 0.2 seconds, or 12 ticks.
    scene->add_child(std::move(t));
    for (int i = 0; i < 12; ++i) tree.step();
    EXPECT_EQ(fired, (std::vector<uint64_t>{t0 + 12}));
}

}  // namespace
}  // namespace test
