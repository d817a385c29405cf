// One tick of a busy fight: 300 overlap areas on the 640 x 360 canvas, 50 of
// them moving (25 by script, 25 by animation), and 100 playing animations with
// value, discrete and method tracks.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Vec2;

// Moves by script every tick, the way projectiles and the player's sensors do.
class Drifter final : public engine::Area {
public:
    using Area::Area;
    // In canvas units per second, since physics_process multiplies it by delta before adding it to
    // the position.
    Vec2 velocity;
    void physics_process(double delta) override {
        set_position(position() + velocity * float(delta));
        // The sign flips after the move, so a Drifter can stand just past an edge for one tick;
        // with an equal delta, the next step carries it back by the same amount.
        if (position().x < 0 || position().x > 640) velocity.x = -velocity.x;
        if (position().y < 0 || position().y > 360) velocity.y = -velocity.y;
    }
};

// Receives the method track's calls: looping() names this node and its "tick" method by string.
class Counter final : public engine::Node2D {
    ENGINE_CLASS(Counter, engine::Node2D)
public:
    int calls = 0;
    void tick() { ++calls; }
};

}  // namespace

// The registered string has to match the one in looping()'s method keys.
ENGINE_REGISTER(Counter) {
    cls.method("tick", &Counter::tick);
}

namespace {

// Kinds draw different amounts from the shared rng (a circle one size, the others two), so a
// change here shifts all later random values of the scene.
void add_shape(engine::Area& area, engine::Random& rng) {
    auto* s = area.make_child<engine::CollisionShape>("Shape");
    switch (rng.randi_range(0, 2)) {
        // No kind is set here, so this case rests on CollisionShape's default.
        case 0:
            s->extents = {float(rng.randf_range(4, 16)), float(rng.randf_range(4, 16))};
            break;
        case 1:
            s->kind = engine::CollisionShape::Kind::Circle;
            s->radius = float(rng.randf_range(4, 14));
            break;
        default:
            s->kind = engine::CollisionShape::Kind::Capsule;
            s->radius = float(rng.randf_range(4, 8));
            s->height = float(rng.randf_range(20, 40));
            break;
    }
}

// Each track is filled before the next add_track, so no earlier track reference is used after the
// animation grows.
engine::Animation looping(const std::string& name, const std::string& target, engine::Random& rng) {
    engine::Animation a(name, rng.randf_range(0.5, 2.0), true);
    Vec2 from{float(rng.randf_range(0, 640)), float(rng.randf_range(0, 360))};
    auto& move = a.add_track(engine::AnimationTrack::Kind::Value, target, "position");
    move.add_value_key(0.0, from);
    move.add_value_key(a.length / 2, from + Vec2{40, 10});
    // Ends where it began, so the loop wraps without a jump: (100, 50), (140, 60), (100, 50).
    move.add_value_key(a.length, from);
    move.set_interpolation(engine::AnimationTrack::Interpolation::Cubic);
    auto& tint = a.add_track(engine::AnimationTrack::Kind::Value, target, "modulate");
    tint.add_value_key(0.0, engine::Color{1, 1, 1});
    tint.add_value_key(a.length, engine::Color{1, 0.5f, 0.5f});
    auto& shown = a.add_track(engine::AnimationTrack::Kind::Value, target, "visible");
    // With a length of 1.2 s the keys fall at 0, 0.2, 0.4, 0.6, 0.8 and 1.0 s, alternating shown
    // and hidden from shown.
    for (int k = 0; k < 6; ++k) shown.add_value_key(a.length * k / 6, k % 2 == 0);
    auto& calls = a.add_track(engine::AnimationTrack::Kind::Method, "Counter");
    calls.add_method_key(0.0, "tick");
    calls.add_method_key(a.length / 2, "tick");
    return a;
}

// The fixed seed gives each run the same scene; building it stays outside the timed loop.
void BM_TickOfAreasAndAnimations(benchmark::State& state) {
    engine::SceneTree tree;
    engine::Random rng(42);
    engine::Node* scene = tree.set_current_scene(std::make_unique<engine::Node>("Arena"));
    // The name is what the method tracks target.
    scene->make_child<Counter>()->set_name("Counter");
    int animated = 0;
    for (int i = 0; i < 300; ++i) {
        Vec2 at{float(rng.randf_range(0, 640)), float(rng.randf_range(0, 360))};
        engine::Area* area;
        if (i < 25) {
            auto* d = scene->make_child<Drifter>("Drifter" + std::to_string(i));
            d->velocity = {float(rng.randf_range(-120, 120)), float(rng.randf_range(-120, 120))};
            area = d;
        } else {
            area = scene->make_child<engine::Area>("Area" + std::to_string(i));
        }
        area->set_position(at);
        area->set_rotation(float(rng.randf_range(0, 3.14)));
        if (i % 7 == 0) area->set_scale({-1, 1});
        if (i % 3 == 0) area->add_to_group("Enemy");
        add_shape(*area, rng);
        // 25 more areas move by animation: the first 25 players drive them.
        if (i >= 25 && i < 50) {
            // Its position track starts from a point of its own, not from the `at` set above.
            auto* player =
                scene->make_child<engine::AnimationPlayer>("Anim" + std::to_string(animated++));
            player->play(player->add_animation(looping("Loop", area->name(), rng)).name());
        }
    }
    // The loop above leaves animated at 25, so this adds 75 players, each driving a plain node
    // without a shape.
    while (animated < 100) {
        // Added before looping() runs, because the tracks target the name the node has by then.
        auto* body = scene->add_child(std::make_unique<engine::Node2D>());
        auto* player =
            scene->make_child<engine::AnimationPlayer>("Anim" + std::to_string(animated++));
        player->play(player->add_animation(looping("Loop", body->name(), rng)).name());
    }
    // Runs before the signals are connected, so entries reported in this first tick stay out of
    // the count.
    tree.step();
    size_t enters = 0;
    for (auto* n : tree.preorder())
        if (auto* a = dynamic_cast<engine::Area*>(n))
            a->area_entered.connect(a, [&enters] { ++enters; });
    for (auto _ : state) tree.step();
    state.counters["areas"] = double(tree.service<engine::PhysicsWorld>().object_count());
    // kAvgIterations divides by the iterations: 500 entries over 1000 ticks show as 0.5.
    state.counters["enters/tick"] =
        benchmark::Counter(double(enters), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TickOfAreasAndAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace
