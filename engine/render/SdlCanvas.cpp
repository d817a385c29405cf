#include "engine/render/SdlCanvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
Uint8 channel(float f) {
    return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}

SDL_Color to_sdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// An upright, unmirrored rectangle: SDL draws those by plain blits, which the
// software renderer does far faster than triangles.
bool upright(const Vec2 (&p)[4]) {
    return p[0].y == p[1].y && p[0].x == p[3].x && p[1].x > p[0].x && p[3].y > p[0].y;
}

// An upright rectangle mirrored left to right.
bool mirrored_upright(const Vec2 (&p)[4]) {
    return p[0].y == p[1].y && p[0].x == p[3].x && p[1].x < p[0].x && p[3].y > p[0].y;
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

SDL_Rect whole_pixels(const Rect2& r) {
    return {int(std::lround(r.position.x)), int(std::lround(r.position.y)),
            int(std::lround(r.size.x)), int(std::lround(r.size.y))};
}
}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : renderer_(renderer), textures_(renderer), texts_(renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlCanvas::clear(Color color) {
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

SdlCanvas::Quad SdlCanvas::quad(const Rect2& local, const Transform2D& xform) const {
    const Vec2 a = local.position, b = local.position + local.size;
    return {{xform.xform(a) * scale_, xform.xform({b.x, a.y}) * scale_, xform.xform(b) * scale_,
             xform.xform({a.x, b.y}) * scale_}};
}

void SdlCanvas::fill_quad(const Quad& q, Color color) {
    SDL_Color c = to_sdl(color);
    if (c.a == 0) return;
    if (upright(q.p)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_FRect r{q.p[0].x, q.p[0].y, q.p[1].x - q.p[0].x, q.p[3].y - q.p[0].y};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{q.p[i].x, q.p[i].y}, c, {0.0f, 0.0f}};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, kQuadIndices, 6);
}

void SdlCanvas::texture_quad(SDL_Texture* texture, const Rect2& src, Vec2 size, const Quad& q,
                             Color color) {
    SDL_Color c = to_sdl(color);
    if (!texture || c.a == 0 || size.x <= 0.0f || size.y <= 0.0f) return;
    if (upright(q.p) || software_) {
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(texture, c.a);
    }
    if (upright(q.p)) {
        const SDL_Rect s = whole_pixels(src);
        SDL_FRect d{q.p[0].x, q.p[0].y, q.p[1].x - q.p[0].x, q.p[3].y - q.p[0].y};
        SDL_RenderCopyF(renderer_, texture, &s, &d);
        return;
    }
    // SDL's software triangles sample textures a texel short (and a two-texel
    // wide one not at all), so there turned and mirrored images are rotated copies.
    if (software_ && copy_turned(texture, src, q)) return;
    // Vertex colours tint here; the texture's own modulation must not add to them.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const float u0 = src.position.x / size.x, v0 = src.position.y / size.y;
    const float u1 = (src.position.x + src.size.x) / size.x,
                v1 = (src.position.y + src.size.y) / size.y;
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{q.p[i].x, q.p[i].y}, c, uv[i]};
    SDL_RenderGeometry(renderer_, texture, v, 4, kQuadIndices, 6);
}

bool SdlCanvas::copy_turned(SDL_Texture* texture, const Rect2& src, const Quad& q) {
    const Vec2 ex = q.p[1] - q.p[0], ey = q.p[3] - q.p[0];
    const float w = ex.length(), h = ey.length();
    if (w <= 0.0f || h <= 0.0f || std::fabs(ex.dot(ey)) > 1e-3f * w * h) return false;
    // Mirrored: SDL flips first, so the unflipped x edge runs the other way.
    const bool mirrored = ex.cross(ey) < 0.0f;
    const Vec2 axis = mirrored ? -ex : ex;
    const double degrees = std::atan2(axis.y, axis.x) * 180.0 / std::numbers::pi;
    const Vec2 centre = (q.p[0] + q.p[2]) * 0.5f;
    const SDL_FRect d{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const SDL_Rect s = whole_pixels(src);
    SDL_RenderCopyExF(renderer_, texture, &s, &d, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

void SdlCanvas::draw_texture(std::string_view path, const Rect2& src, const Rect2& dst,
                             const Transform2D& xform, Color modulate) {
    // From twice the canvas size up the detailed twin is sharper than the plain
    // texture blown up.
    const SdlTextureCache::Entry& e =
        scale_ >= kDetailedFrom ? textures_.get_detailed(path) : textures_.get(path);
    // A placeholder shows whole, whatever part of the real image was asked for.
    const Rect2 part =
        e.placeholder ? Rect2({}, e.size) : Rect2(src.position * e.density, src.size * e.density);
    const Quad q = quad(dst, xform);
    if (software_ && mirrored_upright(q.p)) {
        if (SDL_Texture* twin = textures_.mirrored(e.texture)) {
            // The twin's columns run the other way, and so does the part of it.
            const Rect2 flipped({e.size.x - part.end().x, part.position.y}, part.size);
            texture_quad(twin, flipped, e.size, {{q.p[1], q.p[0], q.p[3], q.p[2]}}, modulate);
            return;
        }
    }
    texture_quad(e.texture, part, e.size, q, modulate);
}

void SdlCanvas::draw_texture_cells(std::string_view path, std::span<const TextureCell> cells,
                                   const Transform2D& xform, Color modulate) {
    const SdlTextureCache::Entry& e =
        scale_ >= kDetailedFrom ? textures_.get_detailed(path) : textures_.get(path);
    const SDL_Color c = to_sdl(modulate);
    const bool upright_map = xform.x.y == 0.0f && xform.y.x == 0.0f && xform.x.x > 0.0f &&
                             xform.y.y > 0.0f && !e.placeholder;
    if (!e.texture || c.a == 0) return;
    if (!upright_map) {
        for (const TextureCell& cell : cells)
            draw_texture(path, cell.src, cell.dst, xform, modulate);
        return;
    }
    SDL_SetTextureColorMod(e.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e.texture, c.a);
    // Each edge is rounded on its own, so two cells that share an edge in the
    // map share a pixel column on the target whatever the zoom.
    auto px = [this](float v) { return int(std::lround(v * scale_)); };
    for (const TextureCell& cell : cells) {
        const Vec2 a = xform.xform(cell.dst.position), b = xform.xform(cell.dst.end());
        const int x0 = px(std::min(a.x, b.x)), x1 = px(std::max(a.x, b.x));
        const int y0 = px(std::min(a.y, b.y)), y1 = px(std::max(a.y, b.y));
        if (x1 <= x0 || y1 <= y0) continue;
        const SDL_Rect s = whole_pixels({cell.src.position * e.density, cell.src.size * e.density});
        const SDL_Rect d{x0, y0, x1 - x0, y1 - y0};
        const int flip = (cell.dst.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                         (cell.dst.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip)
            SDL_RenderCopyEx(renderer_, e.texture, &s, &d, 0.0, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopy(renderer_, e.texture, &s, &d);
    }
}

void SdlCanvas::draw_rect(const Rect2& rect, const Transform2D& xform, Color color) {
    fill_quad(quad(rect, xform), color);
}

void SdlCanvas::draw_line(Vec2 from, Vec2 to, float width, const Transform2D& xform, Color color) {
    const Vec2 along = to - from;
    const float length = along.length();
    if (length <= 0.0f || width <= 0.0f) return;
    // A line is a thin rectangle in its own frame: x along the line, y across.
    const Vec2 dir = along / length;
    const Transform2D frame{dir, Vec2{-dir.y, dir.x}, from};
    fill_quad(quad(Rect2(0.0f, -width * 0.5f, length, width), xform * frame), color);
}

void SdlCanvas::draw_text(std::string_view text, int font_size, Vec2 position,
                          const Transform2D& xform, Color color) {
    if (font_size <= 0) return;
    // Rasterise at the size the text covers on the target.
    const float seen = float(font_size) * scale_ * xform.y.length();
    const int pixels = std::max(1, int(std::lround(seen)));
    const SdlTextCache::Entry* e = texts_.get(text, pixels);
    if (!e) return;
    const float local_per_pixel = float(font_size) / float(pixels);
    Quad q =
        quad(Rect2(position, Vec2{float(e->width), float(e->height)} * local_per_pixel), xform);
    if (upright(q.p)) {
        // Snap to whole target pixels so glyphs are copied one to one.
        const Vec2 origin{std::round(q.p[0].x), std::round(q.p[0].y)};
        const Vec2 size{float(e->width), float(e->height)};
        q = {{origin, origin + Vec2{size.x, 0.0f}, origin + size, origin + Vec2{0.0f, size.y}}};
    }
    texture_quad(e->texture, Rect2(0.0f, 0.0f, float(e->width), float(e->height)),
                 Vec2{float(e->width), float(e->height)}, q, color);
}

void SdlCanvas::set_clip(const std::optional<Rect2>& canvas_rect) {
    if (!canvas_rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect2 r{canvas_rect->position * scale_, canvas_rect->size * scale_};
    const SDL_Rect pixels = whole_pixels(r);
    SDL_RenderSetClipRect(renderer_, &pixels);
}

}  // namespace engine
