/*
 * Checks the way from window coordinates to game input in two stages. The first test covers the
 * letterbox arithmetic alone, there and back; the second sends hand-made SDL events through the
 * router into a scene tree and compares what a recording node receives.
 */
#include <gtest/gtest.h>

#include "engine/app/SdlEventRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Letterbox.h"

namespace test {
namespace {

using engine::InputEvent;
using engine::Vec2;

TEST(Letterbox, MapsWindowPointsToTheCanvasForManyWindowSizes) {
    struct Case {
        Vec2 window;
        float scale;
        engine::Rect2 viewport;
    };
    // The smaller of the two ratios is the scale: a 1280x1000 window gives min(2, 2.78) = 2, and
    // the 280 pixels left over split into bars of 140. In the 1000x1000 window the height of 562.5
    // is expected as 563 whole pixels.
    const Case cases[] = {
        {{640, 360}, 1.0f, {0, 0, 640, 360}},
        {{1280, 720}, 2.0f, {0, 0, 1280, 720}},
        {{1280, 1000}, 2.0f, {0, 140, 1280, 720}},  // bars above and below
        {{800, 360}, 1.0f, {80, 0, 640, 360}},      // bars left and right
        {{1000, 1000}, 1000.0f / 640.0f, {0, 218, 1000, 563}},
        {{320, 180}, 0.5f, {0, 0, 320, 180}},
    };
    for (const Case& c : cases) {
        const auto box = engine::Letterbox::fit(c.window, {640, 360});
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.viewport, c.viewport) << c.window.x << "x" << c.window.y;
        // The canvas's corners and centre come back where they were.
        for (Vec2 p : {Vec2{0, 0}, Vec2{320, 180}, Vec2{640, 360}}) {
            const Vec2 back = box.to_canvas(box.to_window(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
        }
    }
    // The bar is subtracted before scaling: (140 - 140) / 2 = 0 is the canvas's top and (860 -
    // 140) / 2 = 360 its bottom.
    const auto box = engine::Letterbox::fit({1280, 1000}, {640, 360});
    EXPECT_EQ(box.to_canvas({640, 140}), (Vec2{320, 0}));
    EXPECT_EQ(box.to_canvas({0, 860}), (Vec2{0, 360}));
}

// Keeps the events in order of arrival, as the router test checks order as well as content.
class InputLog final : public engine::Node {
public:
    void input(const InputEvent& e) override { events.push_back(e); }
    std::vector<InputEvent> events;
};

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so only the member that belongs to the type is filled. The motion's
    // button state stays 0, so a drag here is known only by the press sent before it.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives touch positions as fractions of the window: x 0.25 of 1280 is pixel 320, which is
// canvas 160 at 2x.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlEventRouter, MouseIsFingerZeroAndTouchesTakeTheNextFreeFingers) {
    engine::SceneTree tree;
    // The tree takes ownership of the node; log is a borrowed pointer, good while the tree lives.
    auto* log = static_cast<InputLog*>(tree.set_current_scene(std::make_unique<InputLog>()));
    engine::SdlEventRouter router(tree);
    const Vec2 window{1280, 1000};  // canvas at 2x, 140 px bars above and below
    const SDL_Event events[] = {
        mouse(SDL_MOUSEMOTION, 10, 10),  // no button held: nothing
        mouse(SDL_MOUSEBUTTONDOWN, 640, 500),    finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f),
        mouse(SDL_MOUSEMOTION, 660, 520),        finger(SDL_FINGERDOWN, 78, 0.0f, 0.14f),
        finger(SDL_FINGERUP, 77, 0.25f, 0.5f),   mouse(SDL_MOUSEBUTTONUP, 660, 520),
        finger(SDL_FINGERDOWN, 79, 1.0f, 0.86f),
    };
    // The result is true even for the motion that yields no input; only the quit event at the end
    // gives false.
    for (const SDL_Event& e : events) EXPECT_TRUE(router.route(e, window));
    tree.step();

    struct Want {
        InputEvent::Kind kind;
        int finger;
        Vec2 position;
    };
    using K = InputEvent::Kind;
    // Eight events give seven inputs, since the first motion is dropped. Touch 77 becomes finger 1
    // beside the mouse, and 78 becomes 2 while 1 is held. By the time 79 lands both 0 and 1 are
    // free, and it takes the lowest.
    const Want want[] = {
        {K::TouchDown, 0, {320, 180}}, {K::TouchDown, 1, {160, 180}}, {K::TouchMove, 0, {330, 190}},
        {K::TouchDown, 2, {0, 0}},     {K::TouchUp, 1, {160, 180}},   {K::TouchUp, 0, {330, 190}},
        {K::TouchDown, 0, {640, 360}},  // finger 0 is free again
    };
    // Fatal, because the loop indexes the log by the expected count.
    ASSERT_EQ(log->events.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(log->events[i].kind, want[i].kind) << i;
        EXPECT_EQ(log->events[i].finger, want[i].finger) << i;
        EXPECT_NEAR(log->events[i].position.x, want[i].position.x, 1e-3) << i;
        EXPECT_NEAR(log->events[i].position.y, want[i].position.y, 1e-3) << i;
    }
    // The movement is scaled like the position: 20 window pixels are 10 on the canvas.
    EXPECT_EQ(log->events[2].relative, (Vec2{10, 10}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(router.route(quit, window));
}

}  // namespace
}  // namespace test
