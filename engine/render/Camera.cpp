/*
 * Works out which part of the world is seen, from a followed point, optional smoothing, zoom and
 * limits. advance moves smoothed_ towards the global position, and view_rect derives the visible
 * rectangle from it on request without storing it. CanvasService holds the current camera, while
 * current_ is the camera's own flag and survives being outside a tree, so it can be set before the
 * camera enters one.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER(Camera) {
    cls.property("current", &Camera::current, &Camera::set_current);
    cls.property("zoom", &Camera::zoom);
    cls.property("smoothing_enabled", &Camera::smoothing_enabled);
    cls.property("smoothing_speed", &Camera::smoothing_speed);
    cls.property("limit_left", &Camera::limit_left);
    cls.property("limit_top", &Camera::limit_top);
    cls.property("limit_right", &Camera::limit_right);
    cls.property("limit_bottom", &Camera::limit_bottom);
    cls.method("make_current", &Camera::make_current);
    cls.method("reset_smoothing", &Camera::reset_smoothing);
    cls.method("get_camera_screen_center", &Camera::get_camera_screen_center);
}

// Registration rides on the tree signals, so scripts that override
// enter_tree or exit_tree need not call up.
Camera::Camera() {
    tree_entered.connect(this, [this] {
        // A camera that comes back starts at its followed point rather than gliding over from
        // where it was when it left.
        fresh_ = true;
        service()->add_camera(this);
        if (current_) service()->set_current_camera(this);
    });
    // Leaving keeps the flag, so the camera is current again if it comes back.
    tree_exiting.connect(this, [this] { service()->remove_camera(this); });
}

CanvasService* Camera::service() const {
    return tree() ? &tree()->service<CanvasService>() : nullptr;
}

void Camera::set_current(bool on) {
    CanvasService* s = service();
    if (on) {
        current_ = true;
        if (s) s->set_current_camera(this);
    } else {
        current_ = false;
        // Only the camera that holds the view gives it up; switching off another one must not
        // clear it.
        if (s && s->current_camera() == this) s->set_current_camera(nullptr);
    }
}

void Camera::reset_smoothing() {
    smoothed_ = global_position();
    fresh_ = false;
}

void Camera::advance(double delta) {
    if (fresh_ || !smoothing_enabled) {
        reset_smoothing();
        return;
    }
    // Speed 5 with a tick of 1/60 s closes about 0.083 of the gap. The cap at 1 stops large
    // products from overshooting the point.
    const float c = std::min(1.0f, smoothing_speed * float(delta));
    smoothed_ += (global_position() - smoothed_) * c;
}

Vec2 Camera::view_center() const {
    return smoothing_enabled && !fresh_ ? smoothed_ : global_position();
}

Rect2 Camera::view_rect() const {
    // A zoom component of zero or less counts as 1, so the size stays positive.
    const Vec2 z{zoom.x > 0.0f ? zoom.x : 1.0f, zoom.y > 0.0f ? zoom.y : 1.0f};
    const Vec2 size = Vec2{Renderer::kCanvasWidth, Renderer::kCanvasHeight} * z;
    Vec2 pos = view_center() - size * 0.5f;
    // Limits narrower than the view: the right and bottom ones win.
    pos.x = std::max(pos.x, float(limit_left));
    // With a view 100 wide and limits 0 to 80, the left limit allows 0 at least, then this line
    // sets -20, so the right edge lands on 80.
    pos.x = std::min(pos.x, float(limit_right) - size.x);
    pos.y = std::max(pos.y, float(limit_top));
    pos.y = std::min(pos.y, float(limit_bottom) - size.y);
    return {pos, size};
}

}  // namespace engine
