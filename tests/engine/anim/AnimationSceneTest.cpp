/*
 * Loads named test scenes through SceneLibrary and checks both that sound animation data plays on
 * real nodes and that broken data is reported by validate. The first test puts a scene into a
 * SceneTree and steps it by hand, reading node properties between steps. The other two build no
 * tree and only search the error texts with mentions. Each test calls use_test_assets before it
 * looks up a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Node2D.h"
#include "engine/scene/SceneLibrary.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

using engine::SceneLibrary;

// Looks for a fragment anywhere in an error, so the tests don't pin the full wording; an empty
// error list gives false.
bool mentions(const std::vector<std::string>& errors, const std::string& part) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(part) != std::string::npos; });
}

TEST(AnimationScenes, TemplatesExpandAndSceneAnimationsPlay) {
    use_test_assets();
    EXPECT_TRUE(SceneLibrary::validate("Test/Animated").empty());
    engine::SceneTree tree;
    engine::Node* scene = tree.set_current_scene(SceneLibrary::instantiate("Test/Animated"));
    ASSERT_NE(scene, nullptr);
    auto* anim = scene->get_node_as<engine::AnimationPlayer>("Anim");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->animation_names(),
              (std::vector<std::string>{"FadeQuick", "FadeSlow", "LeftIdle", "Move", "Ping",
                                        "RightIdle"}));
    EXPECT_EQ(anim->animation("RightIdle")->track(0).path(), "Right");
    EXPECT_TRUE(anim->animation("LeftIdle")->loop);
    // A whole-placeholder text takes the value itself; a name may override the defaults.
    EXPECT_DOUBLE_EQ(anim->animation("FadeSlow")->length, 2.0);
    EXPECT_DOUBLE_EQ(anim->animation("FadeQuick")->length, 0.25);

    auto* body = scene->get_node_as<engine::Node2D>("Body");
    anim->play("Move");
    // 15 ticks are 0.25 s at 60 ticks a second, so x has moved one unit per tick.
    for (int i = 0; i < 15; ++i) tree.step();
    EXPECT_NEAR(body->position().x, 15.0f, 1e-3);
    EXPECT_EQ(body->modulate, (engine::Color{1, 0, 0}));
    for (int i = 0; i < 15; ++i) tree.step();
    EXPECT_FALSE(body->visible());
    anim->play("FadeQuick");
    // FadeQuick's length of 0.25 s is exactly these 15 ticks, so y is read at the animation's end.
    for (int i = 0; i < 15; ++i) tree.step();
    EXPECT_NEAR(body->position().y, 5.0f, 1e-3);
    anim->play("RightIdle");
    tree.step();
    EXPECT_EQ(scene->get_node_as<engine::Node2D>("Right")->scale(), (engine::Vec2{-1, 1}));
    anim->play("Ping");
    tree.step();
    EXPECT_EQ(scene->get_node("Audio")->get("stream"), engine::Variant("sounds/ping.ogg"));
}

TEST(AnimationScenes, ValidationNamesBrokenTracks) {
    use_test_assets();
    auto errors = SceneLibrary::validate("Test/AnimationBroken");
    // All the faults sit in one scene, so validate has to go on collecting after the first one.
    // Errors beyond this list don't fail the test.
    for (const char* fault :
         {"track 0: no node at 'Nobody'", "no property 'positon' on Node2D",
          "no method 'no_such_method' on Node2D", "unknown interpolation 'bouncy'",
          "a key at 0.9 lies outside the length", "unknown track type 'jingle'",
          "a key is not [time, ...]", "a template without \"names\"",
          "animation 'Bad' is defined twice", "root_node '../Nowhere' not found"})
        EXPECT_TRUE(mentions(errors, fault)) << fault;
}

// A file whose root is an animation player drives the scene it is placed in:
// alone only its own data is checked, placed its paths are.
TEST(AnimationScenes, AnAnimationFileIsCheckedWhereItIsPlaced) {
    use_test_assets();
    auto alone = SceneLibrary::validate("Test/AnimationAlone");
    EXPECT_TRUE(mentions(alone, "lies outside the length"));
    // These are the wordings for a bad root_node and a bad track path; neither may appear while
    // there is no surrounding scene to resolve paths in.
    EXPECT_FALSE(mentions(alone, "not found"));
    EXPECT_FALSE(mentions(alone, "no node"));
    EXPECT_TRUE(mentions(SceneLibrary::validate("Test/AnimationPlaced"), "no node at 'Mover'"));
}

}  // namespace
}  // namespace test
