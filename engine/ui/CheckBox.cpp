/*
 * Keeps a checked state that outlives the touch: BaseButton decides when a touch counts and calls
 * act(), which flips the state, and draw() shows it.
 */
#include "engine/ui/CheckBox.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/UiStyle.h"

namespace engine {

ENGINE_REGISTER(CheckBox) {
    cls.property("text", &CheckBox::text);
    cls.property("font_size", &CheckBox::font_size);
    cls.property("pressed", &CheckBox::is_pressed, &CheckBox::set_pressed);
    cls.method("set_pressed", &CheckBox::set_pressed);
    cls.signal("toggled", &CheckBox::toggled);
}

void CheckBox::act() {
    // Flipped before either signal, so handlers of both read the new state from is_pressed().
    checked_ = !checked_;
    toggled.emit(checked_);
    BaseButton::act();
}

void CheckBox::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    using namespace ui_style;
    // The box is at most 24 high and centred. With a height of 40, side is 24, the box starts at y
    // 8, the mark is inset by 4.8 and the text starts at x 30.
    const float side = std::min(size.y, 24.0f);
    const Rect2 box(0.0f, (size.y - side) * 0.5f, side, side);
    renderer.draw_rect(box, xform, (disabled ? kFaceDisabled : kFace) * modulate);
    const float inset = side * 0.2f;
    const Rect2 well(box.position + Vec2{2.0f, 2.0f}, box.size - Vec2{4.0f, 4.0f});
    renderer.draw_rect(well, xform, kTrack * modulate);
    if (checked_)
        renderer.draw_rect(
            Rect2(box.position + Vec2{inset, inset}, box.size - Vec2{inset, inset} * 2), xform,
            kAccent * modulate);
    const float gap = side + 6.0f;
    draw_text(renderer, text, font_size, Rect2(gap, 0.0f, std::max(0.0f, size.x - gap), size.y),
              HAlign::Left, xform, (disabled ? kTextDisabled : kText) * modulate);
}

}  // namespace engine
