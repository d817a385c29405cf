/*
 * Builds small scene trees and checks what nodes offer the rest of the engine: unique sibling
 * names and paths, kind casts, groups, lifecycle order, calls by method name, and signals. Tests
 * that need a tree hand ownership of the scene to a local SceneTree and keep the raw pointer it
 * returns. Probe nodes write their callbacks to a Log, so an order is checked by comparing the
 * whole log. Freeing through queue_free takes effect when the tree is stepped, and from then on
 * the tests look at weak refs or at the tree, not at the raw pointer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/NodeCast.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/KinematicBody.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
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
    // Asking for the taken name again leaves the node as GGPlayer2. Its own present name must not
    // count as taken, or it would move on to GGPlayer3.
    p2->set_name("GGPlayer");
    EXPECT_EQ(p2->name(), "GGPlayer2");
    EXPECT_EQ(scene->get_node("SortingY/GGPlayer"), p1);
    EXPECT_EQ(p1->get_node("../GGPlayer2"), p2);
    EXPECT_EQ(p1->get_node("."), p1);
    // A path that begins with a slash is resolved from the root, whichever node is asked.
    EXPECT_EQ(p1->get_node("/root/Town/SortingY"), sort);
    EXPECT_EQ(p1->path(), "/root/Town/SortingY/GGPlayer");
    EXPECT_EQ(scene->get_node("SortingY/Nobody"), nullptr);
    // Every step of a path has to match. SortingY does exist under Town, but the unknown Elsewhere
    // before it makes the whole lookup null.
    EXPECT_EQ(scene->get_node("/root/Elsewhere/SortingY"), nullptr);
    // The node found is a grandchild of the scene, so find_child has to search deeper than the
    // direct children.
    EXPECT_EQ(scene->find_child("GGPlayer2"), p2);
}

// A taken name gets the first number its siblings leave free; only numbers
// written as the naming writes them count as taken.
TEST(NodeTree, ATakenNameGetsTheFirstFreeNumber) {
    struct Case {
        std::vector<const char*> siblings;
        const char* wanted;
        const char* given;
    };
    // Numbers start at 2 and are appended to the whole wanted name, even one that ends in a digit.
    // With A1 and A12 taken, a second A1 tries A1 followed by 2, which is A12 and taken, then gets
    // A13. A second A12 becomes A122, not A13.
    const Case cases[] = {
        {{"A2"}, "A", "A"},
        {{"A", "A3"}, "A", "A2"},
        {{"A", "A2", "A02", "A3x", "AB"}, "A", "A3"},
        {{"A", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}, "A", "A11"},
        {{"A1", "A12"}, "A1", "A13"},
        {{"A1", "A12"}, "A12", "A122"},
    };
    for (const Case& c : cases) {
        // A fresh tree for each row keeps the names of one case from using up numbers in the next.
        SceneTree tree;
        Node* scene = tree.set_current_scene(std::make_unique<Node>("S"));
        for (const char* name : c.siblings) scene->make_child<Node>(name);
        EXPECT_EQ(scene->make_child<Node>(c.wanted)->name(), c.given) << c.wanted;
    }
    // Many unnamed children under one parent (a spawner's bullets): each add
    // looks at the siblings once, not once for every number it tries.
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("S"));
    std::set<std::string> names;
    for (int i = 0; i < 2000; ++i) names.insert(scene->make_child<Node>()->name());
    EXPECT_EQ(names.size(), 2000u);
    // The first child keeps the bare name and the second gets number 2, so index 1999, the 2000th
    // child, carries 2000.
    EXPECT_EQ(scene->child(1999)->name(), "Node2000");
}

// The per-tick walks ask a node what it is by its kind bits; those must agree
// with the class chain, for a game class deriving from an engine one too.
TEST(NodeCast, KindsFollowEachClassChain) {
    // Hero adds nothing to its base, so its kinds can come only from the engine classes above it.
    class Hero final : public engine::KinematicBody {};
    struct Case {
        std::unique_ptr<Node> node;
        bool item, n2d, control, layer, body, touch;
    };
    Case cases[] = {
        {std::make_unique<Node>(), false, false, false, false, false, false},
        {std::make_unique<engine::Sprite>(), true, true, false, false, false, false},
        {std::make_unique<engine::Label>(), true, false, true, false, false, false},
        {std::make_unique<engine::Button>(), true, false, true, false, false, true},
        {std::make_unique<engine::CanvasLayer>(), false, false, false, true, false, false},
        {std::make_unique<engine::Area>(), true, true, false, false, true, false},
        {std::make_unique<Hero>(), true, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        const Node* n = c.node.get();
        // The same checks run for each row, so the class name is what tells a failing row from the
        // others.
        SCOPED_TRACE(n->class_name());
        EXPECT_EQ(engine::node_cast<engine::CanvasItem>(n) != nullptr, c.item);
        EXPECT_EQ(engine::node_cast<engine::Node2D>(n) != nullptr, c.n2d);
        EXPECT_EQ(engine::node_cast<engine::Control>(n) != nullptr, c.control);
        EXPECT_EQ(engine::node_cast<engine::CanvasLayer>(n) != nullptr, c.layer);
        EXPECT_EQ(engine::node_cast<engine::CollisionObject>(n) != nullptr, c.body);
        EXPECT_EQ(engine::node_cast<engine::TouchControl>(n) != nullptr, c.touch);
        // No row is a Timer, so this cast must fail throughout. It would catch a kind test that
        // says yes too easily.
        EXPECT_EQ(engine::node_cast<engine::Timer>(n), nullptr);
    }
}

TEST(NodeTree, GroupsChangeAtRunTime) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("S"));
    Node* a = scene->make_child<Node>("A");
    Node* b = scene->make_child<Node>("B");
    a->add_to_group("Enemy");
    b->add_to_group("Enemy");
    b->add_to_group("Enemy");
    // b was added twice and is still listed once. A later removal therefore needs one call, not
    // one for each add.
    EXPECT_EQ(tree.nodes_in_group("Enemy"), (std::vector<Node*>{a, b}));
    a->remove_from_group("Enemy");
    EXPECT_EQ(tree.nodes_in_group("Enemy"), (std::vector<Node*>{b}));
    EXPECT_FALSE(a->is_in_group("Enemy"));
}

TEST(NodeTree, LifecycleOrderAndDeferredFree) {
    Log log;
    SceneTree tree;
    auto top = std::make_unique<Probe>("Top", &log);
    // Kid is attached while Top is still outside any tree, so both enter and get ready inside
    // set_current_scene: enter runs parent first, ready runs children first.
    top->make_child<Probe>("Kid", &log);
    Node* t = tree.set_current_scene(std::move(top));
    EXPECT_EQ(log, (Log{"Top enter", "Kid enter", "Kid ready", "Top ready"}));
    log.clear();
    // The weak ref is what can still be asked after the step, when t itself points at a destroyed
    // node.
    auto life = t->ref();
    t->queue_free();
    // A second request in the same tick must not free the node twice, hence the single "Kid exit"
    // below.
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
    // Drops the enter and ready entries, so the comparison below sees only what the calls wrote.
    log.clear();
    engine::call(p, "ping", 3);
    engine::call(p, "no_such_method", 1, 2);
    // The lookup gives null, and a call on a null target is a quiet no-op, so scripts need no
    // check of their own.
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
    // The id is the handle for disconnecting this listener, which has no owner whose death could
    // end the connection.
    auto id = s.connect(nullptr, [&] { got.push_back("gone"); });
    s.connect(nullptr, [&] { got.push_back("late"); });
    s.disconnect(id);
    s.emit(1);
    s.emit(2);
    EXPECT_EQ(got, (std::vector<std::string>{"p1", "late", "once", "p2", "late"}));
    got.clear();
    // The first listener is owned by this node and goes with it. Those connected with a null owner
    // stay until they are disconnected.
    listener->queue_free();
    tree.step();
    s.emit(3);
    EXPECT_EQ(got, (std::vector<std::string>{"late"}));
}

// A contact handler that takes a node sees the first value, and null where
// there is no live node to hand it.
TEST(Signals, NodeListenerGetsTheFirstValueOrNull) {
    auto other = std::make_unique<Node>("Other");
    // Taken while the node is alive. After the reset below, the value still exists but leads to no
    // node.
    const engine::Variant gone(other.get());
    std::vector<std::string> got;
    engine::Signal s;
    s.connect(nullptr, [&](Node* n) { got.push_back(n ? n->name() : "null"); });
    // The handler takes one parameter, so the trailing 5 is ignored.
    s.emit(other.get(), 5);
    s.emit();
    // A number cannot be turned into a node, so the handler gets null, just as it does for an
    // emission without values.
    s.emit(7);
    other.reset();
    s.emit_list({gone});
    EXPECT_EQ(got, (std::vector<std::string>{"Other", "null", "null", "null"}));
}

TEST(Signals, ListenerThatDisconnectsAnotherDuringEmitStopsIt) {
    engine::Signal s;
    int second = 0;
    // Declared before the first listener, which captures it by reference and reads it only during
    // the emission, when the real id has been stored.
    engine::Signal::Id b = 0;
    s.connect(nullptr, [&] { s.disconnect(b); });
    b = s.connect(nullptr, [&] { ++second; });
    s.emit();
    EXPECT_EQ(second, 0);
}

TEST(Signals, AListenerThatDestroysTheEmitterEndsTheEmission) {
    SceneTree tree;
    Node* scene = tree.set_current_scene(std::make_unique<Node>("S"));
    // One tick is 1/60 second, so a single step is enough to fire this timer.
    auto* timer = scene->make_child<engine::Timer>(1.0 / 60.0);
    int later = 0;
    // remove_child hands over ownership and reset destroys the timer, and with it the signal that
    // is still emitting. The emission must notice this and stop without touching its listener list
    // again.
    timer->timeout.connect(nullptr, [&] { scene->remove_child(timer).reset(); });
    timer->timeout.connect(nullptr, [&] { ++later; });
    timer->start();
    tree.step();
    EXPECT_EQ(scene->child_count(), 0u);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace test
