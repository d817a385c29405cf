/*
 * Runs Tween against a Node2D in a small scene and reads the node's properties after a counted
 * number of ticks. The shared fixture builds the tree, the target and the tween, and counts how
 * often finished is emitted. Each test queues runs with interpolate_property, calls start, then
 * steps the tree, 60 ticks to the second. Besides easing, the tests cover delays, speed changes
 * and nodes freed in mid-run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Node2D.h"

namespace test {
namespace {

using engine::Ease;
using engine::Transition;
using engine::Tween;
using engine::Vec2;

class Tweens : public ::testing::Test {
protected:
    Tweens() {
        scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene"));
        target = scene->add_child(std::make_unique<engine::Node2D>());
        tween = scene->make_child<Tween>("Tween");
        tween->finished.connect(scene, [this] { ++finished; });
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) tree.step();
    }

    engine::SceneTree tree;
    engine::Node* scene;
    engine::Node2D* target;
    Tween* tween;
    int finished = 0;
};

struct EaseCase {
    const char* label;
    Transition transition;
    Ease ease;
    double halfway;
};

// WithParamInterface is used because Tweens already derives from testing::Test; TestWithParam
// would bring in a second Test base.
class Easing : public Tweens, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(Easing, ShapesTheRunHalfway) {
    const EaseCase& c = GetParam();
    // Going from 0 to 1 makes the rotation equal to the eased fraction, so tick 30 of 60 reads the
    // curve at 0.5.
    tween->interpolate_property(*target, "rotation", 0.0, 1.0, 1.0, c.transition, c.ease);
    tween->start();
    step(30);
    EXPECT_NEAR(target->rotation(), c.halfway, 1e-5);
    step(30);
    EXPECT_FLOAT_EQ(target->rotation(), 1.0f);
    EXPECT_EQ(finished, 1);
}

// Each expected value is the curve at 0.5: quad in gives 0.5 * 0.5 = 0.25 and quad out mirrors it
// to 0.75. Back gives 0.25 * (1.35079 - 1.70158), about -0.088. The labels become test names, so
// they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Tweens, Easing,
    ::testing::Values(EaseCase{"linear", Transition::Linear, Ease::InOut, 0.5},
                      EaseCase{"quad_in", Transition::Quad, Ease::In, 0.25},
                      EaseCase{"quad_out", Transition::Quad, Ease::Out, 0.75},
                      EaseCase{"cubic_in", Transition::Cubic, Ease::In, 0.125},
                      EaseCase{"sine_in", Transition::Sine, Ease::In, 1.0 - std::cos(M_PI / 4)},
                      EaseCase{"sine_in_out", Transition::Sine, Ease::InOut, 0.5},
                      EaseCase{"expo_out", Transition::Expo, Ease::Out, 1.0 - std::pow(2.0, -5.0)},
                      EaseCase{"back_in_dips_below_start", Transition::Back, Ease::In,
                               0.25 * (2.70158 * 0.5 - 1.70158)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Tweens, RunsGoSideBySideWithDelaysAndFinishOnceAfterTheLast) {
    tween->interpolate_property(*target, "position", Vec2{0, 0}, Vec2{60, 0}, 0.5);
    // The delay holds this run until tick 30 and its 0.25 s take 15 more, so finished is due at
    // tick 45. Until then the rotation keeps its old 0, not the run's start value 2.
    tween->interpolate_property(*target, "rotation", 2.0, 4.0, 0.25, Transition::Linear,
                                Ease::InOut, 0.5);
    tween->start();
    EXPECT_EQ(target->position(), (Vec2{0, 0}));  // shown at once, before the first tick
    step(15);
    EXPECT_NEAR(target->position().x, 30.0f, 1e-3);
    EXPECT_EQ(target->rotation(), 0.0f);  // still waiting out its delay
    step(15);
    EXPECT_EQ(target->position().x, 60.0f);
    EXPECT_EQ(finished, 0);
    step(15);
    EXPECT_FLOAT_EQ(target->rotation(), 4.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween->is_active());
    step(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, SpeedScaleHurriesARunToItsEnd) {
    // A typewriter: 40 characters at 0.05 s each, tapped to hurry after 10 ticks.
    tween->interpolate_property(*target, "rotation", 0.0, 1.0, 40 * 0.05);
    tween->start();
    step(10);
    EXPECT_NEAR(target->rotation(), 10.0 / 120, 1e-5);
    tween->speed_scale = 1000.0;
    // One tick now covers 1000 / 60, about 16.7 s, far past the 1.83 s left; the value must stop
    // at exactly 1.
    step(1);
    EXPECT_EQ(target->rotation(), 1.0f);
    EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, FreeingTheOwnerStopsAndAFreedTargetEndsItsRun) {
    auto* owner = scene->make_child<engine::Node>("Owner");
    auto* owned = owner->make_child<Tween>("Glide");
    owned->interpolate_property(*target, "position", Vec2{0, 0}, Vec2{100, 0}, 1.0);
    owned->start();
    step(6);
    owner->queue_free();
    step(1);
    // Read after the tick that frees the owner, so only movement after that tick counts. The owner
    // and its tween must not be touched from here on.
    float left_at = target->position().x;
    step(60);
    EXPECT_EQ(target->position().x, left_at);

    tween->interpolate_property(*target, "rotation", 0.0, 1.0, 1.0);
    tween->start();
    step(3);
    target->queue_free();
    step(2);
    // Only about 5 of the run's 60 ticks have passed, so finished comes from the lost target, not
    // from the run's time.
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace test
