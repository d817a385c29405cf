/*
 * Appends a record for each draw call, in call order. Text and paths are copied out of their
 * views, and each record keeps the clip in force at that moment, so a later set_clip() leaves it
 * unchanged.
 */
#include "engine/render/NullRenderer.h"

namespace engine {

void NullRenderer::draw_texture(std::string_view path, const Rect2& src, const Rect2& dst,
                                const Transform2D& xform, Color modulate) {
    calls_.push_back({Call::Kind::Texture, std::string(path), src, dst, xform, modulate});
    calls_.back().clip = clip_;
}

void NullRenderer::draw_rect(const Rect2& rect, const Transform2D& xform, Color color) {
    calls_.push_back({Call::Kind::Rect, {}, {}, rect, xform, color});
    calls_.back().clip = clip_;
}

void NullRenderer::draw_line(Vec2 from, Vec2 to, float width, const Transform2D& xform,
                             Color color) {
    // The end is stored as an offset, which may be negative: (10, 3) to (2, 3) gives size (-8, 0).
    Call c{Call::Kind::Line, {}, {}, Rect2(from, to - from), xform, color};
    c.width = width;
    c.clip = clip_;
    calls_.push_back(c);
}

void NullRenderer::draw_text(std::string_view text, int font_size, Vec2 position,
                             const Transform2D& xform, Color color) {
    Call c{Call::Kind::Text, std::string(text), {}, Rect2(position, {}), xform, color};
    c.font_size = font_size;
    c.clip = clip_;
    calls_.push_back(c);
}

}  // namespace engine
