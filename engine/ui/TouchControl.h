#pragma once
// A control worked by touch. The tree's UiInput hands it the touch-downs that
// land on it and then every move and the lift of a finger it took, wherever
// that finger goes. At most one control of a tree has the focus, and typed
// text goes there. Touch controls stop touches by default.
#include "engine/render/Control.h"

namespace engine {

class TouchControl : public Control {
    ENGINE_CLASS(TouchControl, Control)
public:
    TouchControl();

    // A touch-down on the control, then the moves and the lift of that finger.
    virtual void touch_input(const InputEvent& /*event*/) {}
    // The finger is taken back before it lifts (a scroll began over the
    // control, or the control was hidden): no press may come of it.
    virtual void touch_cancel(int /*finger*/) {}
    // Text, backspace and enter while the control has the focus.
    virtual void text_input(const InputEvent& /*event*/) {}
    virtual void focus_changed(bool /*focused*/) {}

    bool has_focus() const;
    void grab_focus();
    void release_focus();

    // Whether a touch at this canvas point lands on the control.
    bool has_screen_point(Vec2 canvas_point) const;

    void enter_tree() override;
    void exit_tree() override;
};

template <>
struct NodeKindOf<TouchControl> {
    static constexpr uint32_t value = NodeKind::kTouchControl;
};

}  // namespace engine
