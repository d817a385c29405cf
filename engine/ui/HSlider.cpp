/*
 * Turns the position of one finger into a ratio and hands it to Range, which snaps, clamps and
 * signals it. draw() places the grabber from ratio() again, so it shows the snapped value and not
 * the raw finger position.
 */
#include "engine/ui/HSlider.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/UiStyle.h"

namespace engine {

ENGINE_REGISTER(HSlider) {
    cls.method("is_dragging", &HSlider::is_dragging);
}

void HSlider::touch_input(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::TouchDown) {
        if (is_dragging()) return;
        finger_ = event.finger;
    } else if (event.finger != finger_) {
        return;
    }
    // Runs for the lift too, and before finger_ is cleared, so value_changed handlers still see
    // is_dragging() as true for the last change.
    follow(event.position);
    if (event.kind == InputEvent::Kind::TouchUp) finger_ = -1;
}

void HSlider::follow(Vec2 canvas_point) {
    // The grabber's centre follows the finger, so both ends can be reached.
    const float x = screen_transform().affine_inverse().xform(canvas_point).x;
    const float travel = size.x - kGrabberWidth;
    // With a width of 112 and a grabber of 12 the travel is 100, so a finger at x 56 gives 0.5.
    // Without travel the ratio is 0, which avoids dividing by zero.
    set_ratio(travel > 0.0f ? double((x - kGrabberWidth * 0.5f) / travel) : 0.0);
}

void HSlider::touch_cancel(int finger) {
    // The value stays where the drag left it.
    if (finger == finger_) finger_ = -1;
}

void HSlider::exit_tree() {
    finger_ = -1;
    Range::exit_tree();
}

void HSlider::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    using namespace ui_style;
    const float track_h = std::min(size.y, 6.0f);
    const float mid = size.y * 0.5f;
    const float grab_x = float(ratio()) * std::max(0.0f, size.x - kGrabberWidth);
    renderer.draw_rect(Rect2(0.0f, mid - track_h * 0.5f, size.x, track_h), xform,
                       kTrack * modulate);
    renderer.draw_rect(Rect2(0.0f, mid - track_h * 0.5f, grab_x + kGrabberWidth * 0.5f, track_h),
                       xform, kAccent * modulate);
    renderer.draw_rect(Rect2(grab_x, 0.0f, kGrabberWidth, size.y), xform,
                       (is_dragging() ? kFacePressed : kFace) * modulate);
}

}  // namespace engine
