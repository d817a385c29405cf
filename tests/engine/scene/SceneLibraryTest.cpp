/*
 * Builds scenes from JSON files through the scene library and checks the nodes that come out:
 * positions, groups, connections, and values handed to instances. Other tests run validation alone
 * and look for the wording of each fault. Built scenes are kept as plans in a cache shared by all
 * tests, so those that depend on a file being read clear it first. One test goes over every scene
 * outside Test/ and fails on each error found there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/render/Node2D.h"
#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneLibrary.h"
#include "tests/support/AssetOverlay.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Probe.h"

namespace test {
namespace {

using engine::SceneLibrary;

// Looks for part of a message, so the tests do not depend on the full wording or on the order of
// the errors.
bool mentions(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

// The first build reads the file; the next ones are built from what it worked out.
TEST(SceneFiles, InstancesWithOverridesGroupsAndConnections) {
    use_test_assets();
    // An earlier test in the same run may already have built this scene. Without clearing, the
    // first round could use the kept plan as well and the file would go unread.
    SceneLibrary::clear_cache();
    // Both rounds must meet the same expectations, so anything the plan lost or shared between
    // builds would show in the second.
    for (const char* build : {"from the file", "from the kept plan"}) {
        SCOPED_TRACE(build);
        engine::SceneTree tree;
        auto scene = SceneLibrary::instantiate("Test/Holder");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name(), "HolderRoot");
        EXPECT_EQ(scene->scene_file, "Test/Holder");
        auto* a = scene->get_node_as<engine::Node2D>("PartA");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->position(), (engine::Vec2{10, 20}));
        // PartA and PartB are instances of the same scene. Their different positions and times
        // show that values set for one do not reach the other.
        EXPECT_EQ(scene->get_node_as<engine::Node2D>("PartB")->position(), (engine::Vec2{1, 2}));
        EXPECT_DOUBLE_EQ(scene->get_node_as<engine::Timer>("PartA/Clock")->wait_time, 2.0);
        EXPECT_DOUBLE_EQ(scene->get_node_as<engine::Timer>("PartB/Clock")->wait_time, 0.5);
        EXPECT_NEAR(scene->get_node_as<engine::Node2D>("PartA/Body")->rotation_degrees(), 90.0,
                    1e-4);
        EXPECT_NE(scene->get_node("PartA/Extra"), nullptr);
        EXPECT_TRUE(scene->get_node("PartB/Body")->is_in_group("Enemy"));

        // The tree takes over the scene here, so from now on it is reached through probe and the
        // moved pointer must not be used.
        auto* probe = dynamic_cast<Probe*>(tree.set_current_scene(std::move(scene)));
        ASSERT_NE(probe, nullptr);
        // The connection calls the root's method with the signal's values and the binds.
        auto* clock = probe->get_node_as<engine::Timer>("PartA/Clock");
        clock->start();
        // At 60 ticks a second the clock's 2 seconds take 120 steps, so it times out once and ping
        // is called once, with 7.
        for (int i = 0; i < 120; ++i) tree.step();
        EXPECT_EQ(probe->pinged, (std::vector<int>{7}));
    }
}

TEST(SceneFiles, ARewrittenFileIsReadAgainOnceTheCacheIsCleared) {
    AssetOverlay overlay;
    // Writes the file, clears the cache and builds, in that order; clearing last would leave the
    // build with the old plan. A failed build comes back as (-1, -1), which neither expectation
    // accepts.
    auto placed_at = [&](const char* position) {
        overlay.put("scenes/Test/Rewritten.json",
                    std::string(R"({"root": {"type": "Node2D", "props": {"position": )") +
                        position + "}}}");
        SceneLibrary::clear_cache();
        auto made = SceneLibrary::instantiate_as<engine::Node2D>("Test/Rewritten");
        return made ? made->position() : engine::Vec2{-1, -1};
    };
    EXPECT_EQ(placed_at("[1, 2]"), (engine::Vec2{1, 2}));
    EXPECT_EQ(placed_at("[3, 4]"), (engine::Vec2{3, 4}));
}

TEST(SceneFiles, ValidationNamesEveryFault) {
    use_test_assets();
    // One scene holds eight different faults, and one call must report them all, so validation may
    // not stop at the first.
    auto errors = SceneLibrary::validate("Test/Broken");
    EXPECT_TRUE(mentions(errors, "unknown property 'positon'"));
    EXPECT_TRUE(mentions(errors, "property 'rotation'"));
    EXPECT_TRUE(mentions(errors, "unknown type 'NoSuchType'"));
    EXPECT_TRUE(mentions(errors, "Test/NoSuchScene"));
    EXPECT_TRUE(mentions(errors, "override path 'Nowhere'"));
    EXPECT_TRUE(mentions(errors, "no method 'no_method'"));
    EXPECT_TRUE(mentions(errors, "no signal 'no_signal'"));
    EXPECT_TRUE(mentions(errors, "connection source 'Missing'"));
    EXPECT_TRUE(mentions(SceneLibrary::validate("Test/Loop"), "instances itself"));
    EXPECT_TRUE(mentions(SceneLibrary::validate("Test/Nothing"), "scene not found"));
    // A sound scene gives an empty list, which shows that the errors above come from the faults
    // and not from every scene.
    EXPECT_TRUE(SceneLibrary::validate("Test/Holder").empty());
}

TEST(SceneFiles, PathsCannotLeaveTheAssetRoots) {
    // Both a path that climbs out with ".." and an absolute one resolve to nothing. A scene name
    // that climbs in the same way builds no scene.
    EXPECT_FALSE(engine::AssetPaths::resolve("../CMakeLists.txt").has_value());
    EXPECT_FALSE(engine::AssetPaths::resolve("/etc/passwd").has_value());
    EXPECT_EQ(SceneLibrary::instantiate("../../CMakeLists"), nullptr);
}

// Every scene the game ships must load cleanly: types, fields, paths, methods.
TEST(SceneFiles, EveryGameSceneValidates) {
    use_test_assets();
    size_t checked = 0;
    for (const auto& path : SceneLibrary::all_scene_paths()) {
        // Scenes under Test/ are passed over because some of them, such as Test/Broken and
        // Test/Loop, are faulty on purpose.
        if (path.rfind("Test/", 0) == 0) continue;
        auto errors = SceneLibrary::validate(path);
        // Adds a failure without ending the test, so one run lists the errors of all scenes.
        for (const auto& e : errors) ADD_FAILURE() << e;
        ++checked;
    }
    // If no scenes were found the loop would have nothing to fail on, so the test would pass
    // without having checked anything.
    EXPECT_GT(checked, 0u);
}

// One block written once and placed twice, each time with values of its own:
// the scene's own values fill what an instance leaves, and a template's
// entries fill each animation.
TEST(SceneFiles, AnInstanceFillsTheValuesOfItsScene) {
    use_test_assets();
    EXPECT_TRUE(SceneLibrary::validate("Test/Valued/Pair").empty());
    auto pair = SceneLibrary::instantiate("Test/Valued/Pair");
    ASSERT_NE(pair, nullptr);
    struct Case {
        const char* shade;
        engine::Vec2 size;
        const char* group;
        const char* first_key;
        std::vector<std::pair<std::string, double>> animations;
    };
    // In each case the first key has the same numbers as the scale, (4, 3) and "[4, 3]" for Big,
    // so a value is seen to reach both a node's property and an animation's track. Plain gets one
    // animation and Big two, so their number also depends on the instance.
    const Case cases[] = {
        {"Plain", {2, 2}, "shade_plain", "[2, 2]", {{"Short", 0.5}}},
        {"Big", {4, 3}, "shade_big", "[4, 3]", {{"Long", 2.0}, {"Mid", 1.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shade);
        engine::Node* shade = pair->get_node(c.shade);
        ASSERT_NE(shade, nullptr);
        auto* body = shade->get_node_as<engine::Node2D>("Body");
        EXPECT_EQ(body->scale(), c.size);
        EXPECT_TRUE(body->is_in_group(c.group));
        auto* anim = shade->get_node_as<engine::AnimationPlayer>("Anim");
        std::vector<std::pair<std::string, double>> made;
        for (const auto& name : anim->animation_names())
            made.emplace_back(name, anim->animation(name)->length);
        // Both lists are sorted before they are compared, so the order in which the player returns
        // its names does not matter.
        std::sort(made.begin(), made.end());
        auto expected = c.animations;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(made, expected);
        // Uses the case's own unsorted list, whose first entry is the animation that first_key
        // belongs to.
        const auto& first = anim->animation(c.animations[0].first)->track(0);
        EXPECT_EQ(first.key_value(0).to_string(), c.first_key);
    }
}

TEST(SceneFiles, AMisspeltValueIsNamed) {
    use_test_assets();
    const auto errors = SceneLibrary::validate("Test/Valued/Broken");
    // The first fault is a misspelt value given to an instance, and the second is values given to
    // a node that has no scene to pass them to.
    for (const char* fault :
         {"has no value 'szie' to set", "has \"values\" but instances no scene"})
        EXPECT_TRUE(mentions(errors, fault)) << fault;
}

}  // namespace
}  // namespace test
