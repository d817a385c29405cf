#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Control.h"
#include "engine/render/Node2D.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestTextures.h"

namespace test {
namespace {

using engine::Color;

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kBackdrop{0, 0, 0.5f, 1};

// A sprite of `texture` at `at` under `parent`, showing frame `frame` of a
// sheet cut into `hframes` columns.
engine::Sprite* sprite(engine::Node* parent, const char* texture, engine::Vec2 at, int hframes = 1,
                       int frame = 0) {
    auto* s = parent->make_child<engine::Sprite>();
    s->texture = texture;
    s->hframes = hframes;
    s->frame = frame;
    s->set_position(at);
    return s;
}

// Draws the known scene with a 2 x 1 texture, red on the left, blue on the right.
TEST(Screenshot, KnownSceneDrawsTheExpectedPixels) {
    TestTextures textures;
    textures.write("Textures/Test/Pair.png", 2, 1,
                   [](int x, int) { return x == 0 ? kRed : kBlue; });
    GameHarness h({.boot = false});
    h.tree().set_current_scene(engine::SceneLibrary::instantiate("Test/Render/Known"));
    h.step();
    testing::internal::CaptureStderr();
    Screenshot shot = h.screenshot();
    Screenshot again = h.screenshot();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(shot.ok());

    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    };
    const Probe probes[] = {
        {"backdrop", 5, 5, kBackdrop},
        {"sprite left half", 85, 100, kRed},
        {"sprite right half", 115, 100, kBlue},
        {"mirrored left half", 85, 200, kBlue},
        {"mirrored right half", 115, 200, kRed},
        // Turned a quarter clockwise: the left (red) half is on top, half transparent.
        {"turned top", 250, 135, Color(0.5f, 0, 0.25f, 1)},
        {"turned bottom", 250, 165, Color(0, 0, 0.75f, 1)},
        {"placeholder", 394, 94, Color(1, 0, 1, 1)},
        {"layer corner", 615, 25, Color(0, 1, 0, 1)},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(near(shot.pixel(p.x, p.y), p.expected, 0.03f))
            << p.what << ": " << shot.pixel(p.x, p.y).r << " " << shot.pixel(p.x, p.y).g << " "
            << shot.pixel(p.x, p.y).b;

    // The caption is yellow text somewhere on its line, centred.
    int yellow = 0, left_most = 640;
    for (int y = 300; y < 340; ++y)
        for (int x = 0; x < 640; ++x)
            if (near(shot.pixel(x, y), Color(1, 1, 0, 1), 0.1f)) {
                ++yellow;
                left_most = std::min(left_most, x);
            }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(left_most, 200);

    // The missing texture is reported once, however often it is drawn.
    const std::string line = "texture missing or unreadable: Textures/Test/Absent";
    const size_t first = errors.find(line);
    EXPECT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(errors.find(line, first + 1), std::string::npos) << errors;

    // The camera moves the world, never the layer.
    auto* camera = h.node_as<engine::Camera>("Camera");
    camera->set_position(camera->position() + engine::Vec2{100, 0});
    Screenshot moved = h.screenshot();
    EXPECT_TRUE(near(moved.pixel(85, 100), kBackdrop, 0.03f));
    EXPECT_TRUE(near(moved.pixel(615, 25), Color(0, 1, 0, 1), 0.03f));
}

// From twice the canvas size up, a texture is drawn from its twin of twice the
// detail, frame by frame as the plain sheet is cut; below it, from the plain one.
TEST(Screenshot, ALargeCanvasDrawsTheDetailedTwinOfASheet) {
    const Color kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1};
    TestTextures textures;
    textures.write("Textures/Test/Sheet.png", 4, 2,
                   [&](int x, int) { return x < 2 ? kRed : kYellow; });
    textures.write("Textures/Test/Sheet@2x.png", 8, 4,
                   [&](int x, int) { return x < 4 ? kBlue : kGreen; });
    textures.write_solid("Textures/Test/Plain.png", 2, 2, kRed);
    engine::SceneTree tree;
    auto* scene = tree.set_current_scene(std::make_unique<engine::Node2D>());
    sprite(scene, "Textures/Test/Sheet", {100, 100}, 2, 1);
    sprite(scene, "Textures/Test/Plain", {200, 100});
    engine::OffscreenCanvas small, large(1280, 720);
    small.render(tree);
    large.render(tree);
    EXPECT_TRUE(near(small.pixel(100, 100), kYellow, 0.03f)) << "plain sheet at scale 1";
    EXPECT_TRUE(near(large.pixel(200, 200), kGreen, 0.03f)) << "twin's frame 1 at scale 2";
    EXPECT_TRUE(near(large.pixel(401, 201), kRed, 0.03f)) << "no twin: the plain texture";
}

// The software canvas draws mirrored sprites from a mirrored copy of their
// texture, made the first time one is drawn, in the middle of a frame.
TEST(Screenshot, AMirroredFrameShowsItsOwnTexelsAndLeavesTheFrameAsItWas) {
    const Color kWhite{1, 1, 1, 1};
    TestTextures textures;
    const Color texels[] = {kRed, Color(0, 1, 0, 1), kBlue, kWhite};
    textures.write("Textures/Test/Four.png", 4, 1, [&](int x, int) { return texels[x]; });
    textures.write_solid("Textures/Test/Solid.png", 2, 2, kRed);
    engine::SceneTree tree;
    auto* scene = tree.set_current_scene(std::make_unique<engine::Node2D>());
    auto* frame = sprite(scene, "Textures/Test/Four", {100, 100}, 2, 1);
    frame->flip_h = true;
    frame->set_scale({10, 10});
    // Half of this one hangs out of its clipping parent.
    auto* box = scene->make_child<engine::Control>();
    box->clip_contents = true;
    box->set_position({200, 50});
    box->size = {20, 100};
    auto* clipped = sprite(box, "Textures/Test/Solid", {0, 20});
    clipped->flip_h = true;
    clipped->set_scale({20, 20});
    engine::OffscreenCanvas canvas;
    for (int pass = 0; pass < 2; ++pass) {
        canvas.render(tree);
        EXPECT_TRUE(near(canvas.pixel(95, 100), kWhite, 0.03f)) << "frame 1's right texel, left";
        EXPECT_TRUE(near(canvas.pixel(105, 100), kBlue, 0.03f)) << "frame 1's left texel, right";
        EXPECT_TRUE(near(canvas.pixel(210, 70), kRed, 0.03f)) << "inside the clip";
        EXPECT_TRUE(near(canvas.pixel(190, 70), Color(0, 0, 0, 1), 0.03f)) << "clipped away";
    }
}

}  // namespace
}  // namespace test
