/*
 * Draws the background over the whole size, then the filled part on top, its width taken from
 * Range's ratio().
 */
#include "engine/ui/ProgressBar.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"

namespace engine {

ENGINE_REGISTER(ProgressBar) {
    cls.property("fill_color", &ProgressBar::fill_color);
    cls.property("fill_texture", &ProgressBar::fill_texture);
    cls.property("background_color", &ProgressBar::background_color);
}

ProgressBar::ProgressBar() {
    input_filter = InputFilter::Ignore;
}

void ProgressBar::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    renderer.draw_rect(Rect2({}, size), xform, background_color * modulate);
    const float share = float(ratio());
    if (share <= 0.0f) return;
    const Rect2 filled({}, {size.x * share, size.y});
    if (fill_texture.empty()) {
        renderer.draw_rect(filled, xform, fill_color * modulate);
        return;
    }
    const Vec2 tex = TextureInfo::size(fill_texture);
    // Source and target are cut by the same share, so the texture's scale stays constant. At 0.25,
    // a 64 wide texture on a 200 wide bar draws its first 16 pixels over 50.
    renderer.draw_texture(fill_texture, Rect2({}, {tex.x * share, tex.y}), filled, xform, modulate);
}

}  // namespace engine
