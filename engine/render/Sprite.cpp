/*
 * Works out which part of a texture a sprite shows and which local rectangle it covers, then hands
 * both to the renderer. get_rect() takes its size from frame_source(), so one frame cell always
 * covers as many local units as it has texture pixels.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"

namespace engine {

ENGINE_REGISTER(Sprite) {
    cls.property("texture", &Sprite::texture);
    cls.property("hframes", &Sprite::hframes);
    cls.property("vframes", &Sprite::vframes);
    cls.property("frame", &Sprite::frame);
    cls.property("region_enabled", &Sprite::region_enabled);
    cls.property("region_rect", &Sprite::region_rect);
    cls.property("centered", &Sprite::centered);
    cls.property("offset", &Sprite::offset);
    cls.property("flip_h", &Sprite::flip_h);
    cls.property("flip_v", &Sprite::flip_v);
    cls.method("get_rect", &Sprite::get_rect);
}

Rect2 Sprite::frame_source() const {
    const Rect2 area = region_enabled
                           ? region_rect
                           : Rect2({}, texture.empty() ? Vec2{} : TextureInfo::size(texture));
    // Counts below 1 act as 1, which avoids dividing by zero, and the frame is held in range: on a
    // 4 x 2 sheet frame 9 shows cell 7.
    const int h = std::max(1, hframes), v = std::max(1, vframes);
    const int cell = std::clamp(frame, 0, h * v - 1);
    const Vec2 size{area.size.x / float(h), area.size.y / float(v)};
    // On a 64 x 32 sheet of 4 x 2, cell 6 is column 2, row 1, so its corner is (32, 16).
    return {area.position + Vec2{size.x * float(cell % h), size.y * float(cell / h)}, size};
}

Rect2 Sprite::get_rect() const {
    const Vec2 size = frame_source().size;
    return {offset - (centered ? size * 0.5f : Vec2{}), size};
}

void Sprite::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    if (texture.empty()) return;
    renderer.draw_texture(texture, frame_source(), Renderer::mirrored(get_rect(), flip_h, flip_v),
                          xform, modulate);
}

}  // namespace engine
