#pragma once
// The drawing interface canvas items draw through. Every call is in canvas
// space (640 x 360): `xform` maps the call's local coordinates to the canvas,
// so rotation, scale and mirroring (a negative scale) come with it. Colours
// multiply what is drawn; factors above 1 saturate. Backends: SdlCanvas (a
// window or an offscreen surface) and NullRenderer (records calls for tests).
#include <optional>
#include <span>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect2.h"
#include "engine/math/Transform2D.h"

namespace engine {

// One part of a texture and where it goes, as draw_texture takes them.
struct TextureCell {
    Rect2 src;
    Rect2 dst;
};

class Renderer {
public:
    static constexpr float kCanvasWidth = 640.0f;
    static constexpr float kCanvasHeight = 360.0f;

    virtual ~Renderer() = default;

    // A destination rectangle that shows its image mirrored inside the same area.
    static Rect2 mirrored(const Rect2& r, bool horizontal, bool vertical) {
        Rect2 out = r;
        if (horizontal) out = {{r.position.x + r.size.x, out.position.y}, {-r.size.x, out.size.y}};
        if (vertical) out = {{out.position.x, r.position.y + r.size.y}, {out.size.x, -r.size.y}};
        return out;
    }

    // The part `src` (texture pixels) of the texture at an asset path, drawn
    // over the local rectangle `dst`. A `dst` with a negative width or height
    // mirrors the image. A missing texture draws a visible placeholder.
    virtual void draw_texture(std::string_view path, const Rect2& src, const Rect2& dst,
                              const Transform2D& xform, Color modulate) = 0;
    // Many parts of one texture under one transform (the visible tiles of a
    // map): the texture is looked up once, and edges that neighbours share
    // stay shared on the target, with no seam between them.
    virtual void draw_texture_cells(std::string_view path, std::span<const TextureCell> cells,
                                    const Transform2D& xform, Color modulate) {
        for (const TextureCell& c : cells) draw_texture(path, c.src, c.dst, xform, modulate);
    }
    virtual void draw_rect(const Rect2& rect, const Transform2D& xform, Color color) = 0;
    virtual void draw_line(Vec2 from, Vec2 to, float width, const Transform2D& xform,
                           Color color) = 0;
    // One line of UTF-8 text whose top-left corner is at `position`, in the
    // default font at `font_size` canvas pixels (see FontLibrary for metrics).
    virtual void draw_text(std::string_view text, int font_size, Vec2 position,
                           const Transform2D& xform, Color color) = 0;
    // Later calls draw only inside this canvas rectangle (a scrolled list's
    // box); none: the whole canvas again.
    virtual void set_clip(const std::optional<Rect2>& canvas_rect) = 0;
};

}  // namespace engine
