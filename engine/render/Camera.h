#pragma once
// A 2D camera: while current, the default canvas is seen centred on it. Its
// own global position is the point it follows; with smoothing on, the view
// glides towards it (a fraction smoothing_speed x tick length of the gap per
// tick). `zoom` is world pixels per canvas pixel: below 1 shows less of the
// world, closer up. The view never crosses the limits. Smoothing advances in
// the fixed tick (see CanvasService), so it is the same on every run.
#include "engine/render/CanvasService.h"
#include "engine/render/Node2D.h"

namespace engine {

class Camera : public Node2D {
    ENGINE_CLASS(Camera, Node2D)
public:
    Camera();

    bool current() const { return current_; }
    // Making one camera current ends the turn of the one before.
    void set_current(bool on);
    void make_current() { set_current(true); }

    Vec2 zoom{1.0f, 1.0f};
    bool smoothing_enabled = false;
    float smoothing_speed = 5.0f;
    int limit_left = -10000000;
    int limit_top = -10000000;
    int limit_right = 10000000;
    int limit_bottom = 10000000;

    // Jump to the followed point at once.
    void reset_smoothing();
    // The centre of the view before limits: the followed point, or where smoothing has got to.
    Vec2 view_center() const;
    Vec2 get_camera_screen_center() const { return view_rect().center(); }
    // The part of the world shown, limits applied.
    Rect2 view_rect() const;

private:
    friend class CanvasService;
    void advance(double delta);
    void current_changed(bool on) { current_ = on; }
    CanvasService* service() const;

    bool current_ = false;
    bool fresh_ = true;  // the next advance starts from the followed point
    Vec2 smoothed_;
};

}  // namespace engine
