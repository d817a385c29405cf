/*
 * Holds a picture as floating-point RGBA with straight alpha and draws flat shapes into it. Each
 * shape hands fill a bounding box and a test for whether a point is inside; fill turns the test
 * into a coverage per pixel, and blend mixes the colour in and drops whatever falls outside the
 * picture. Text, imported rows and other pictures go through blend as well, so later drawing lies
 * over earlier drawing. Values become bytes when the PNG is saved.
 */
#include "tools/assetgen/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace assetgen {

Image::Image(int width, int height)
    : w_(width), h_(height), px_(size_t(width) * size_t(height), Rgba{0, 0, 0, 0}) {}

void Image::blend(int x, int y, Rgba c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0.0f) return;
    Rgba& d = px_[size_t(y) * size_t(w_) + size_t(x)];
    const float a = c.a * std::min(coverage, 1.0f);
    // Source-over for straight alpha: colours are weighted by their alphas and divided by the
    // resulting one. Half coverage of an opaque colour gives an even mix on an opaque pixel, but
    // on a clear pixel it keeps the pure colour at alpha 0.5, so edges pick up no dark fringe.
    const float out_a = a + d.a * (1.0f - a);
    if (out_a <= 0.0f) return;
    d.r = (c.r * a + d.r * d.a * (1.0f - a)) / out_a;
    d.g = (c.g * a + d.g * d.a * (1.0f - a)) / out_a;
    d.b = (c.b * a + d.b * d.a * (1.0f - a)) / out_a;
    d.a = out_a;
}

Image Image::from_premultiplied_argb(const unsigned char* data, int width, int height, int stride) {
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            const float a = float((px >> 24) & 0xff) / 255.0f;
            // A clear pixel has no colour to recover, and dividing by its alpha would fail; the
            // new picture is already clear there.
            if (a <= 0.0f) continue;
            // Undoes the premultiplication: alpha 128 with red 64 gives 64 / 128 = 0.5. The cap
            // covers a channel larger than its alpha.
            const auto ch = [&](int shift) {
                return std::min(1.0f, float((px >> shift) & 0xff) / 255.0f / a);
            };
            out.blend(x, y, {ch(16), ch(8), ch(0), a}, 1.0f);
        }
    return out;
}

void Image::fill(float x0, float y0, float x1, float y1, Rgba c,
                 const std::function<bool(float, float)>& inside) {
    // Rounding outwards keeps pixels the box only partly covers; clipping to the picture spares
    // the sampling of pixels that blend would drop.
    const int ix0 = std::max(0, int(std::floor(x0))), iy0 = std::max(0, int(std::floor(y0)));
    const int ix1 = std::min(w_, int(std::ceil(x1))), iy1 = std::min(h_, int(std::ceil(y1)));
    constexpr int kSub = 4;
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            int hits = 0;
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel each way; 10 hits of 16 make a
            // coverage of 0.625.
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx)
                    hits += inside(float(x) + (float(sx) + 0.5f) / kSub,
                                   float(y) + (float(sy) + 0.5f) / kSub);
            blend(x, y, c, float(hits) / (kSub * kSub));
        }
}

void Image::circle(P c, float r, Rgba col) {
    ellipse(c, r, r, col);
}

void Image::ellipse(P c, float rx, float ry, Rgba col) {
    if (rx <= 0 || ry <= 0) return;
    fill(c.x - rx, c.y - ry, c.x + rx, c.y + ry, col, [=](float x, float y) {
        const float dx = (x - c.x) / rx, dy = (y - c.y) / ry;
        return dx * dx + dy * dy <= 1.0f;
    });
}

void Image::rect(float x, float y, float w, float h, float radius, Rgba col) {
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    fill(x, y, x + w, y + h, col, [=](float px, float py) {
        // qx and qy measure how far the point lies beyond the inner rectangle that holds the
        // corner centres, and are 0 within it. For a 20 x 10 box at the origin with radius 3, (19,
        // 9) gives 2 and 2, and 8 <= 9 is inside; (19.5, 9.5) gives 12.5 and is outside.
        const float qx = std::max(std::abs(px - (x + w * 0.5f)) - (w * 0.5f - radius), 0.0f);
        const float qy = std::max(std::abs(py - (y + h * 0.5f)) - (h * 0.5f - radius), 0.0f);
        return qx * qx + qy * qy <= radius * radius + 1e-6f && px >= x && px <= x + w && py >= y &&
               py <= y + h;
    });
}

void Image::capsule(P a, P b, float r, Rgba col) {
    fill(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
         std::max(a.y, b.y) + r, col, [=](float x, float y) {
             const float vx = b.x - a.x, vy = b.y - a.y;
             const float len2 = vx * vx + vy * vy;
             // Position of the nearest point along the segment; clamping it makes the round ends.
             // When both ends coincide, t stays 0 and the shape is a disc.
             float t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0.0f;
             t = std::clamp(t, 0.0f, 1.0f);
             const float dx = x - (a.x + vx * t), dy = y - (a.y + vy * t);
             return dx * dx + dy * dy <= r * r;
         });
}

void Image::polygon(const std::vector<P>& pts, Rgba col) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const P& p : pts) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x),
        y1 = std::max(y1, p.y);
    }
    fill(x0, y0, x1, y1, col, [&pts](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const P &a = pts[i], &b = pts[j];
            // Even-odd rule: each edge crossed to the right of the point flips the answer, so
            // areas a polygon overlaps twice stay empty. Comparing with > on both ends counts a
            // shared corner once and skips level edges, whose height of 0 would otherwise be
            // divided by.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    });
}

void Image::ring(P c, float r_outer, float r_inner, Rgba col) {
    fill(c.x - r_outer, c.y - r_outer, c.x + r_outer, c.y + r_outer, col, [=](float x, float y) {
        const float d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        return d2 <= r_outer * r_outer && d2 >= r_inner * r_inner;
    });
}

void Image::draw(const Image& other, int x, int y) {
    for (int sy = 0; sy < other.h_; ++sy)
        for (int sx = 0; sx < other.w_; ++sx) blend(x + sx, y + sy, other.at(sx, sy), 1.0f);
}

bool Image::save_png(const std::filesystem::path& file, std::string& error) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    auto* bytes = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Rgba& c = px_[size_t(y) * size_t(w_) + size_t(x)];
            // Rows are stepped by pitch because SDL may pad them, and RGBA32 means the byte order
            // R, G, B, A on either endianness.
            Uint8* d = bytes + y * s->pitch + x * 4;
            d[0] = Uint8(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            d[1] = Uint8(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            d[2] = Uint8(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            d[3] = Uint8(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace assetgen
