/*
 * Draws the face and then the centred text over it, taking the colours from the state BaseButton
 * keeps.
 */
#include "engine/ui/Button.h"

#include "engine/render/Renderer.h"
#include "engine/ui/UiStyle.h"

namespace engine {

ENGINE_REGISTER(Button) {
    cls.property("text", &Button::text);
    cls.property("font_size", &Button::font_size);
}

void Button::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    using namespace ui_style;
    // Disabled is tested first, so a button disabled during a hold loses its pressed face at once.
    const Color face = disabled ? kFaceDisabled : is_held() ? kFacePressed : kFace;
    renderer.draw_rect(Rect2({}, size), xform, face * modulate);
    draw_text(renderer, text, font_size, Rect2({}, size), HAlign::Center, xform,
              (disabled ? kTextDisabled : kText) * modulate);
}

}  // namespace engine
