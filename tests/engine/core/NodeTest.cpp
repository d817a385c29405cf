#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "tests/support/Probe.h"

namespace test {
namespace {

using engine::Node;
using engine::SceneTree;

TEST(NodeTree, SiblingNamesStayUniqueAndPathsResolve) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("Town"));
    Node* sort = scene->make_child<Node>("SortingY");
    Node* p1 = sort->make_child<Node>("GGPlayer");
    Node* p2 = sort->make_child<Node>("GGPlayer");
    EXPECT_EQ(p2->name(), "GGPlayer2");
    p2->set_name("GGPlayer");
    EXPECT_EQ(p2->name(), "GGPlayer2");
    EXPECT_EQ(scene->get_node("SortingY/GGPlayer"), p1);
    EXPECT_EQ(p1->get_node("../GGPlayer2"), p2);
    EXPECT_EQ(p1->get_node("."), p1);
    EXPECT_EQ(p1->get_node("/root/Town/SortingY"), sort);
    EXPECT_EQ(p1->path(), "/root/Town/SortingY/GGPlayer");
    EXPECT_EQ(scene->get_node("SortingY/Nobody"), nullptr);
    EXPECT_EQ(scene->get_node("/root/Elsewhere/SortingY"), nullptr);
    EXPECT_EQ(scene->find_child("GGPlayer2"), p2);
}

TEST(NodeTree, GroupsChangeAtRunTime) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("S"));
    Node* a = scene->make_child<Node>("A");
    Node* b = scene->make_child<Node>("B");
    a->add_to_group("Enemy");
    b->add_to_group("Enemy");
    b->add_to_group("Enemy");
    EXPECT_EQ(tree.nodes_in_group("Enemy"), (std::vector<Node*>{a, b}));
    a->remove_from_group("Enemy");
    EXPECT_EQ(tree.nodes_in_group("Enemy"), (std::vector<Node*>{b}));
    EXPECT_FALSE(a->is_in_group("Enemy"));
}

TEST(NodeTree, LifecycleOrderAndDeferredFree) {
    Log log;
    SceneTree tree;
    auto top = std::make_unique<Probe>("Top", &log);
    top->make_child<Probe>("Kid", &log);
    Node* t = tree.set_current_scene(std::move(top));
    EXPECT_EQ(log, (Log{"Top enter", "Kid enter", "Kid ready", "Top ready"}));
    log.clear();
    auto life = t->ref();
    t->queue_free();
    t->queue_free();
    EXPECT_TRUE(life);  // not before the end of the tick
    tree.step();
    EXPECT_FALSE(life);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Kid exit"), 1);
    EXPECT_EQ(tree.current_scene(), nullptr);
}

TEST(CallByName, MissingNodeOrMethodDoesNothing) {
    Log log;
    SceneTree tree;
    Node* p = tree.set_current_scene(std::make_unique<Probe>("P", &log));
    log.clear();
    engine::call(p, "ping", 3);
    engine::call(p, "no_such_method", 1, 2);
    engine::call(p->get_node("Missing"), "ping", 4);
    engine::call(p, "ping");  // missing argument takes its default
    engine::call(p, "note");  // an empty text, not the word "null"
    engine::call(p, "note", 7);
    EXPECT_EQ(log, (Log{"P ping 3", "P ping 0", "P ", "P 7"}));
    EXPECT_TRUE(p->has_method("ping"));
    EXPECT_TRUE(p->has_method("queue_free"));
    EXPECT_FALSE(p->has_method("pong"));
}

TEST(Signals, OneShotDisconnectAndFreedOwners) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("S"));
    Node* listener = scene->make_child<Node>("L");
    engine::Signal s;
    std::vector<std::string> got;
    s.connect(listener,
              [&](const engine::VariantList& a) { got.push_back("p" + a[0].to_string()); });
    s.connect_one_shot(nullptr, [&] { got.push_back("once"); });
    auto id = s.connect(nullptr, [&] { got.push_back("gone"); });
    s.connect(nullptr, [&] { got.push_back("late"); });
    s.disconnect(id);
    s.emit(1);
    s.emit(2);
    EXPECT_EQ(got, (std::vector<std::string>{"p1", "late", "once", "p2", "late"}));
    got.clear();
    listener->queue_free();
    tree.step();
    s.emit(3);
    EXPECT_EQ(got, (std::vector<std::string>{"late"}));
}

TEST(Signals, ListenerThatDisconnectsAnotherDuringEmitStopsIt) {
    engine::Signal s;
    int second = 0;
    engine::Signal::Id b = 0;
    s.connect(nullptr, [&] { s.disconnect(b); });
    b = s.connect(nullptr, [&] { ++second; });
    s.emit();
    EXPECT_EQ(second, 0);
}

TEST(Signals, AListenerThatDestroysTheEmitterEndsTheEmission) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("S"));
    auto* timer = scene->make_child<engine::Timer>(1.0 / 60.0);
    int later = 0;
    timer->timeout.connect(nullptr, [&] { scene->remove_child(timer).reset(); });
    timer->timeout.connect(nullptr, [&] { ++later; });
    timer->start();
    tree.step();
    EXPECT_EQ(scene->child_count(), 0u);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace test
