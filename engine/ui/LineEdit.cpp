/*
 * Edits a UTF-8 string at its end only. A touch asks for the focus, focus_changed() switches SDL's
 * text input with it, and text_input() applies what is typed. Lengths are counted in code points
 * while the string is cut at byte offsets, so the utf8 helpers stand between the two.
 */
#include "engine/ui/LineEdit.h"

#include <SDL_keyboard.h>

#include <algorithm>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Utf8.h"
#include "engine/ui/UiStyle.h"

namespace engine {

namespace {
constexpr float kPad = 4.0f;
}

ENGINE_REGISTER(LineEdit) {
    cls.property("text", &LineEdit::text, &LineEdit::set_text);
    cls.property("placeholder_text", &LineEdit::placeholder_text);
    cls.property("max_length", &LineEdit::max_length);
    cls.property("font_size", &LineEdit::font_size);
    cls.method("get_text", &LineEdit::text);
    cls.method("set_text", &LineEdit::set_text);
    cls.method("clear", &LineEdit::clear);
    cls.signal("text_changed", &LineEdit::text_changed);
    cls.signal("text_entered", &LineEdit::text_entered);
}

LineEdit::LineEdit() {
    // A long text scrolls left inside the box rather than spilling out of it.
    clip_contents = true;
}

void LineEdit::set_text(std::string text) {
    // The cap applies only when text is set or typed; lowering max_length later leaves the present
    // text as it is.
    if (max_length > 0) text.resize(utf8::offset_of(text, size_t(max_length)));
    text_ = std::move(text);
}

void LineEdit::touch_input(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::TouchDown) grab_focus();
}

void LineEdit::text_input(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Text: {
            std::string_view typed = event.text;
            if (max_length > 0) {
                const size_t have = utf8::length(text_);
                // The text can already be longer than a cap lowered since, and the unsigned
                // subtraction would then wrap round. With a cap of 10 and 8 code points present,
                // typing 5 keeps the first 2.
                const size_t room = have < size_t(max_length) ? size_t(max_length) - have : 0;
                typed = utf8::prefix(typed, room);
            }
            if (typed.empty()) return;
            text_ += typed;
            text_changed.emit(text_);
            return;
        }
        case InputEvent::Kind::TextBackspace: {
            const size_t count = utf8::length(text_);
            // Must come before count - 1, which would wrap for an empty text. It also keeps
            // text_changed for real changes.
            if (count == 0) return;
            text_.resize(utf8::offset_of(text_, count - 1));
            text_changed.emit(text_);
            return;
        }
        case InputEvent::Kind::TextSubmit: {
            // Copied first, so text_entered carries the text as it was at enter even if something
            // run by the loss of focus changes text_.
            const std::string entered = text_;
            release_focus();
            text_entered.emit(entered);
            return;
        }
        default:
            return;
    }
}

void LineEdit::focus_changed(bool focused) {
    if (focused) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void LineEdit::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    using namespace ui_style;
    const bool focused = has_focus();
    renderer.draw_rect(Rect2({}, size), xform, (focused ? kAccent : kFace) * modulate);
    renderer.draw_rect(Rect2(1.0f, 1.0f, size.x - 2.0f, size.y - 2.0f), xform, kTrack * modulate);
    const bool empty = text_.empty();
    const std::string& shown = empty ? placeholder_text : text_;
    // In a box 100 wide, a text of 150 gets left = 100 - 4 - 150 = -54, so it ends at 96 and the
    // caret stands at 97. A short text starts at the padding.
    const float width = FontLibrary::measure(shown, font_size).x;
    // Keep the end of a long text (where typing goes) in view.
    const float left = empty ? kPad : std::min(kPad, size.x - kPad - width);
    const Rect2 line(left, 0.0f, std::max(width, 1.0f), size.y);
    draw_text(renderer, shown, font_size, line, HAlign::Left, xform,
              (empty ? kPlaceholder : kText) * modulate);
    if (focused) {
        // Over a placeholder the caret stands at the start, where the first typed character will
        // go.
        const float caret = left + (empty ? 0.0f : width) + 1.0f;
        const float h = FontLibrary::line_height(font_size);
        renderer.draw_rect(Rect2(caret, (size.y - h) * 0.5f, 1.0f, h), xform, kText * modulate);
    }
}

}  // namespace engine
