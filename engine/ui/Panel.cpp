/*
 * Draws one rectangle, plain or textured, and takes touches through its input filter.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"

namespace engine {

ENGINE_REGISTER(Panel) {
    cls.property("color", &Panel::color);
    cls.property("texture", &Panel::texture);
}

Panel::Panel() {
    input_filter = InputFilter::Stop;
}

void Panel::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    // An empty texture name selects the colour; with a texture, color is not used and only
    // modulate tints it.
    if (texture.empty()) {
        renderer.draw_rect(Rect2({}, size), xform, color * modulate);
        return;
    }
    renderer.draw_texture(texture, Rect2({}, TextureInfo::size(texture)), Rect2({}, size), xform,
                          modulate);
}

}  // namespace engine
