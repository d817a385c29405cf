#pragma once
// What every button shares. It acts by its `action_mode`: at the touch-down,
// at a lift inside it, or at any lift wherever the finger went; acting raises
// `pressed`. `button_down` and `button_up` bracket each hold, and the first
// finger down holds it until that finger lifts. A disabled button still takes
// its touches (nothing under it reacts) but does nothing with them.
#include "engine/ui/TouchControl.h"

namespace engine {

class BaseButton : public TouchControl {
    ENGINE_CLASS(BaseButton, TouchControl)
public:
    enum class ActionMode { Press = 0, Release = 1, AnyRelease = 2 };

    ActionMode action_mode = ActionMode::Release;
    bool disabled = false;

    // Held by a finger right now.
    bool is_held() const { return finger_ >= 0; }
    // A plain button: held right now; a check box: checked.
    virtual bool is_pressed() const { return is_held(); }

    Signal pressed;
    Signal button_down;
    Signal button_up;

    void touch_input(const InputEvent& event) override;
    void touch_cancel(int finger) override;
    void exit_tree() override;

protected:
    virtual void act() { pressed.emit(); }

private:
    int finger_ = -1;
};

}  // namespace engine
