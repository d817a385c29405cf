/*
 * Turns one finger's down and lift into signals. finger_ is the only hold state: -1 means free,
 * and events of other fingers are dropped. Subclasses change what acting means through act().
 */
#include "engine/ui/BaseButton.h"

namespace engine {

ENGINE_REGISTER(BaseButton) {
    cls.property("action_mode", &BaseButton::action_mode);
    cls.property("disabled", &BaseButton::disabled);
    cls.method("is_pressed", &BaseButton::is_pressed);
    cls.method("is_held", &BaseButton::is_held);
    cls.signal("pressed", &BaseButton::pressed);
    cls.signal("button_down", &BaseButton::button_down);
    cls.signal("button_up", &BaseButton::button_up);
}

void BaseButton::touch_input(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            // Checked before finger_ is set, so a second finger can't take over a hold.
            if (disabled || is_held()) return;
            finger_ = event.finger;
            button_down.emit();
            if (action_mode == ActionMode::Press) act();
            return;
        case InputEvent::Kind::TouchUp: {
            if (event.finger != finger_) return;
            // Cleared before any signal, so handlers of button_up, and of a pressed raised by the
            // lift, see is_held() as false.
            finger_ = -1;
            const bool acts =
                !disabled &&
                (action_mode == ActionMode::AnyRelease ||
                 (action_mode == ActionMode::Release && has_screen_point(event.position)));
            if (acts) act();
            button_up.emit();
            return;
        }
        default:
            return;
    }
}

void BaseButton::touch_cancel(int finger) {
    if (finger != finger_) return;
    finger_ = -1;
    button_up.emit();
}

void BaseButton::exit_tree() {
    // Otherwise a button that re-enters the tree would still count as held and refuse new touches.
    finger_ = -1;
    TouchControl::exit_tree();
}

}  // namespace engine
