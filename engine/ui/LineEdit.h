#pragma once
// A one-line text field. A touch on it gives it the focus, which turns on the
// platform's text input (a phone shows its keyboard); losing the focus turns
// it off. Typed text is appended up to `max_length` code points (0: no cap),
// backspace takes off the last code point, and each of these raises
// `text_changed(text)`; enter raises `text_entered(text)` and lets the focus
// go, as a phone's keyboard closes on it. Setting the text from code raises
// nothing.
#include <string>

#include "engine/ui/TouchControl.h"

namespace engine {

class LineEdit final : public TouchControl {
    ENGINE_CLASS(LineEdit, TouchControl)
public:
    LineEdit();

    const std::string& text() const { return text_; }
    // Cut to the cap, as typing would be.
    void set_text(std::string text);
    void clear() { text_.clear(); }
    std::string placeholder_text;
    int max_length = 0;
    int font_size = 16;

    Signal text_changed;
    Signal text_entered;

    void touch_input(const InputEvent& event) override;
    void text_input(const InputEvent& event) override;
    void focus_changed(bool focused) override;
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;

private:
    std::string text_;
};

}  // namespace engine
