/*
 * Fills the control's rectangle with its tinted colour, from the local origin because xform
 * already includes the position.
 */
#include "engine/render/ColorRect.h"

#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER(ColorRect) {
    cls.property("color", &ColorRect::color);
}

void ColorRect::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    renderer.draw_rect(Rect2({}, size), xform, color * modulate);
}

}  // namespace engine
