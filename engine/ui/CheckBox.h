#pragma once
// A box that a touch checks or unchecks, with its text beside it. A touch
// raises `toggled(checked)` and then `pressed`; setting the state from code
// raises nothing, so a screen can uncheck its boxes without running their
// tap actions.
#include <string>

#include "engine/ui/BaseButton.h"

namespace engine {

class CheckBox final : public BaseButton {
    ENGINE_CLASS(CheckBox, BaseButton)
public:
    std::string text;
    int font_size = 16;

    bool is_pressed() const override { return checked_; }
    void set_pressed(bool checked) { checked_ = checked; }

    Signal toggled;

    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;

protected:
    void act() override;

private:
    bool checked_ = false;
};

}  // namespace engine
