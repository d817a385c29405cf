#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasService.h"
#include "engine/render/VisibilityNotifier.h"
#include "tests/support/Named.h"

namespace test {
namespace {

using engine::Camera;
using engine::Node2D;
using engine::Vec2;

struct World {
    engine::SceneTree tree;
    Node2D* scene = static_cast<Node2D*>(tree.set_current_scene(named<Node2D>("Scene")));
    Camera* camera = named<Camera>(scene, "Camera");
    engine::CanvasService& view() { return tree.service<engine::CanvasService>(); }
};

// The view centre, tick by tick, while the camera's point runs off in a curve.
std::vector<Vec2> chase(float speed) {
    World w;
    w.camera->smoothing_enabled = true;
    w.camera->smoothing_speed = speed;
    w.camera->make_current();
    std::vector<Vec2> centres;
    for (int i = 0; i < 90; ++i) {
        w.camera->set_position({float(i) * 7.0f, float(i * i) * 0.1f});
        w.tree.step();
        centres.push_back(w.view().view_rect().center());
    }
    return centres;
}

TEST(CameraView, SmoothingGlidesByAFixedFractionPerTickAndRepeatsExactly) {
    World w;
    w.camera->smoothing_enabled = true;
    w.camera->smoothing_speed = 6.0f;
    w.camera->make_current();
    w.tree.step();  // settles where it stands
    w.camera->set_position({100, 0});
    w.tree.step();
    // 6 per second at 60 ticks: a tenth of the gap each tick.
    EXPECT_NEAR(w.camera->view_center().x, 10.0f, 1e-4);
    w.tree.step();
    EXPECT_NEAR(w.camera->view_center().x, 19.0f, 1e-4);
    w.camera->reset_smoothing();
    EXPECT_NEAR(w.camera->view_center().x, 100.0f, 1e-4);

    EXPECT_EQ(chase(7.0f), chase(7.0f));
    EXPECT_NE(chase(7.0f), chase(3.0f));
}

TEST(CameraView, ZoomAndLimitsShapeTheView) {
    World w;
    w.camera->set_position({100, 100});
    w.camera->make_current();
    EXPECT_EQ(w.view().view_rect(), engine::Rect2(-220, -80, 640, 360));
    w.camera->zoom = {0.5f, 0.5f};  // closer: a quarter of the area
    EXPECT_EQ(w.view().view_rect(), engine::Rect2(-60, 10, 320, 180));
    w.camera->zoom = {1.0f, 1.0f};
    w.camera->limit_left = 0;
    w.camera->limit_top = 0;
    w.camera->limit_right = 700;
    EXPECT_EQ(w.view().view_rect(), engine::Rect2(0, 0, 640, 360));
    w.camera->set_position({1000, 100});
    EXPECT_EQ(w.view().view_rect().position.x, 60.0f);

    // Only one camera is current; with none, the canvas shows the world as it is.
    Camera* other = named<Camera>(w.scene, "Other");
    other->make_current();
    EXPECT_FALSE(w.camera->current());
    EXPECT_EQ(w.view().current_camera(), other);
    w.scene->remove_child(other);
    EXPECT_EQ(w.view().current_camera(), nullptr);
    EXPECT_EQ(w.view().view_rect(), engine::Rect2(0, 0, 640, 360));
}

TEST(CameraView, NotifierTellsWhenItsRectLeavesAndEntersTheCurrentView) {
    World w;
    w.camera->set_position({320, 180});
    w.camera->make_current();
    auto* notifier = named<engine::VisibilityNotifier>(w.scene, "Notifier");
    notifier->set_position({600, 100});
    std::vector<std::string> log;
    notifier->screen_entered.connect(
        notifier, [&] { log.push_back("entered " + std::to_string(w.tree.ticks())); });
    notifier->screen_exited.connect(
        notifier, [&] { log.push_back("exited " + std::to_string(w.tree.ticks())); });
    w.tree.step();
    // Its rect spans x +-10: fully out once x > 650.
    for (int i = 0; i < 6; ++i) {
        notifier->set_position(notifier->position() + Vec2{10.0f, 0.0f});
        w.tree.step();
    }
    EXPECT_FALSE(notifier->is_on_screen());
    // The camera catching up brings it back.
    w.camera->set_position(w.camera->position() + Vec2{100.0f, 0.0f});
    w.tree.step();
    EXPECT_EQ(log, (std::vector<std::string>{"entered 1", "exited 6", "entered 8"}));
}

}  // namespace
}  // namespace test
