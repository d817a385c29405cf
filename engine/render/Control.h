#pragma once
// The base of screen widgets: a rectangle at `position` (its top-left, in the
// parent's space) of `size`. Visibility and tint are inherited as for every
// canvas item. Kept small on purpose: the UI controls build on it.
#include "engine/math/Rect2.h"
#include "engine/render/CanvasItem.h"

namespace engine {

// What a control does with a touch that lands on it (see engine/ui's UiInput):
// takes it and hides it from the controls under it, takes it and lets it
// through, or lets it through untouched.
enum class InputFilter { Stop = 0, Pass = 1, Ignore = 2 };

class Control : public CanvasItem {
    ENGINE_CLASS(Control, CanvasItem)
public:
    Control() { add_kind(NodeKind::kControl); }
    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { set_transform_input(position_, p); }
    Vec2 size;
    // Pictures and texts let touches through; the touch controls stop them.
    InputFilter input_filter = InputFilter::Ignore;
    // Draws the control and everything under it only inside its rectangle.
    bool clip_contents = false;

    Rect2 rect() const { return {position_, size}; }
    // The rectangle on the canvas (ignoring any rotation of its parents).
    Rect2 global_rect() const { return {global_position(), size}; }
    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 p);
    Transform2D local_transform() const final {
        return {Vec2{1.0f, 0.0f}, Vec2{0.0f, 1.0f}, position_};
    }

private:
    // Behind a setter so that the kept global transforms hear of every move.
    Vec2 position_;
};

template <>
struct NodeKindOf<Control> {
    static constexpr uint32_t value = NodeKind::kControl;
};

}  // namespace engine
