/*
 * Ties a control to its tree's shared UiInput: the focus is not stored here but asked of that
 * service, and leaving the tree clears what the service still holds for the control.
 */
#include "engine/ui/TouchControl.h"

#include "engine/core/SceneTree.h"
#include "engine/ui/UiInput.h"

namespace engine {

ENGINE_REGISTER(TouchControl) {
    cls.method("has_focus", &TouchControl::has_focus);
    cls.method("grab_focus", &TouchControl::grab_focus);
    cls.method("release_focus", &TouchControl::release_focus);
}

TouchControl::TouchControl() {
    add_kind(NodeKind::kTouchControl);
    input_filter = InputFilter::Stop;
}

bool TouchControl::has_focus() const {
    return tree() && UiInput::of(*tree()).focus() == this;
}

void TouchControl::grab_focus() {
    if (tree()) UiInput::of(*tree()).set_focus(this);
}

void TouchControl::release_focus() {
    // Checked first, so a control without the focus cannot take it from another.
    if (has_focus()) UiInput::of(*tree()).set_focus(nullptr);
}

bool TouchControl::has_screen_point(Vec2 canvas_point) const {
    // The point is brought into the control's own space, where the rectangle starts at zero.
    return Rect2({}, size).has_point(screen_transform().affine_inverse().xform(canvas_point));
}

void TouchControl::enter_tree() {
    UiInput::of(*tree());
}

void TouchControl::exit_tree() {
    UiInput::of(*tree()).forget(*this);
}

}  // namespace engine
