/*
 * Hands the renderer one textured quad per draw, with its size taken from TextureInfo or from the
 * control itself.
 */
#include "engine/render/TextureRect.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"

namespace engine {

ENGINE_REGISTER(TextureRect) {
    cls.property("texture", &TextureRect::texture);
    cls.property("expand", &TextureRect::expand);
    cls.property("flip_h", &TextureRect::flip_h);
    cls.property("flip_v", &TextureRect::flip_v);
}

void TextureRect::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    if (texture.empty()) return;
    const Vec2 tex = TextureInfo::size(texture);
    // With expand off, a 64x32 texture in a 200x100 control still covers 64x32; the source is the
    // whole texture either way.
    const Rect2 dst({}, expand ? size : tex);
    renderer.draw_texture(texture, Rect2({}, tex), Renderer::mirrored(dst, flip_h, flip_v), xform,
                          modulate);
}

}  // namespace engine
