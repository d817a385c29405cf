/*
 * Loads a scene by name and checks that its areas and bodies carry the layers, shapes and sizes
 * expected of them, then checks that validating a broken scene names its faults.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/StaticBody.h"
#include "engine/scene/SceneLibrary.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

using engine::SceneLibrary;

TEST(PhysicsScenes, SceneFilesPlaceShapesAndReportUnknownOnes) {
    use_test_assets();
    EXPECT_TRUE(SceneLibrary::validate("Test/Areas").empty());
    engine::SceneTree tree;
    engine::Node* scene = tree.set_current_scene(SceneLibrary::instantiate("Test/Areas"));
    // Stops the test here, since the next lines dereference the pointer.
    ASSERT_NE(scene, nullptr);
    auto* hurt = scene->get_node_as<engine::Area>("HurtBox");
    ASSERT_NE(hurt, nullptr);
    EXPECT_EQ(hurt->collision_layer, 3u);
    EXPECT_FALSE(hurt->monitoring);
    ASSERT_EQ(hurt->shapes().size(), 1u);
    EXPECT_EQ(hurt->shapes()[0]->kind, engine::CollisionShape::Kind::Capsule);
    // Turned a quarter: the capsule lies along x, 20 px long.
    engine::ConvexShape placed = hurt->shapes()[0]->world_shape();
    // These are bounds in world space, so they include the turn: the long side shows on x and the
    // 8 px width on y.
    EXPECT_NEAR(placed.max.x - placed.min.x, 20.0f, 1e-3);
    EXPECT_NEAR(placed.max.y - placed.min.y, 8.0f, 1e-3);
    EXPECT_EQ(scene->get_node_as<engine::StaticBody>("House")->shapes()[0]->extents,
              (engine::Vec2{40, 20}));

    auto errors = SceneLibrary::validate("Test/AreasBroken");
    // Looks for the part inside each message, so neither the order of the errors nor the text
    // around the part matters.
    auto mentions = [&](const std::string& part) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const auto& e) { return e.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("unknown shape 'hexagon'"));
    EXPECT_TRUE(mentions("Stray: a collision shape must be the child of an area or a body"));
}

}  // namespace
}  // namespace test
