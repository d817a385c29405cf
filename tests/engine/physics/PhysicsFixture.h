/*
 * Placement describes an object by value, and place turns it into a node with one child named
 * "Shape", attached to the scene or a given parent. If the node is an area, its four signals are
 * connected at once, so whatever they report lands in the shared log as text. A test therefore
 * places its objects, steps the tree, and compares log lines that end in the tick count.
 */
#pragma once
// A scene with helpers that place areas and bodies with one shape each, and a
// log of the enter and exit signals they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace test {

// One shape on an object: box(extents), circle(radius), capsule(radius, height),
// then where and how the object stands.
struct Placement {
    engine::CollisionShape::Kind kind;
    engine::Vec2 size;  // rectangle: extents; circle: (radius, 0); capsule: (radius, height)
    engine::Vec2 at{};
    float rotation = 0.0f;
    engine::Vec2 scale{1, 1};
    engine::Vec2 offset{};  // the shape's own position under the object

    static Placement box(engine::Vec2 extents) {
        // Members left out of the braces keep their defaults: at the origin, unturned, scale 1, no
        // offset.
        return {engine::CollisionShape::Kind::Rectangle, extents};
    }
    static Placement circle(float radius) {
        return {engine::CollisionShape::Kind::Circle, {radius, 0}};
    }
    static Placement capsule(float radius, float height) {
        return {engine::CollisionShape::Kind::Capsule, {radius, height}};
    }
    // Returns a changed copy, so calls chain and one Placement can serve several objects.
    Placement placed(engine::Vec2 v) const {
        return with([&](Placement& p) { p.at = v; });
    }
    Placement turned(float radians) const {
        return with([&](Placement& p) { p.rotation = radians; });
    }
    Placement scaled(engine::Vec2 s) const {
        return with([&](Placement& p) { p.scale = s; });
    }
    Placement shifted(engine::Vec2 v) const {
        return with([&](Placement& p) { p.offset = v; });
    }

private:
    // A private function leaves Placement an aggregate; a private data member or a declared
    // constructor would break the brace returns in box, circle and capsule.
    template <class F>
    Placement with(F f) const {
        Placement p = *this;
        f(p);
        return p;
    }
};

// Relies on the child name that place gives.
inline engine::CollisionShape* shape_of(engine::Node* o) {
    return o->get_node_as<engine::CollisionShape>("Shape");
}

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() { scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene")); }

    template <class T = engine::Area>
    T* place(const std::string& name, const Placement& p, engine::Node* parent = nullptr) {
        auto* o = (parent ? parent : scene)->make_child<T>(name);
        o->set_position(p.at);
        o->set_rotation(p.rotation);
        o->set_scale(p.scale);
        auto* s = o->template make_child<engine::CollisionShape>("Shape");
        s->kind = p.kind;
        s->set_position(p.offset);
        // A circle goes through the else branch too, with height 0.
        if (p.kind == engine::CollisionShape::Kind::Rectangle) {
            s->extents = p.size;
        } else {
            s->radius = p.size.x;
            s->height = p.size.y;
        }
        // The test is made at compile time, so types that are not areas never need the four
        // signals.
        if constexpr (std::is_base_of_v<engine::Area, T>) watch(*o);
        return o;
    }
    void watch(engine::Area& a) {
        auto note = [this, &a](const char* what) {
            return [this, &a, what](const engine::VariantList& args) {
                engine::Node* other = args[0].as_node();
                // Area "A" met by "B" in tick 3 logs "A enter B@3"; an argument that is no node
                // shows as "?".
                log.push_back(a.name() + " " + what + " " + (other ? other->name() : "?") + "@" +
                              std::to_string(tree.ticks()));
            };
        };
        a.area_entered.connect(&a, note("enter"));
        a.area_exited.connect(&a, note("exit"));
        a.body_entered.connect(&a, note("body enter"));
        a.body_exited.connect(&a, note("body exit"));
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) tree.step();
    }

    std::vector<std::string> log;  // outlives the tree, whose teardown reports exits
    engine::SceneTree tree;
    engine::Node* scene;
};

}  // namespace test
