#pragma once
// The SDL backend of Renderer: draws canvas-space calls on an SDL renderer
// (a window's target texture or an offscreen surface), every coordinate
// multiplied by `scale`. The window draws at its own pixel scale rather than
// into a 640 x 360 texture blown up afterwards, so text is rasterised at the
// size it is seen and stays crisp; sprites are scaled by nearest pixel, from
// their twice-as-detailed twins ("P@2x.png") where the window is large.
#include "engine/render/Renderer.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlCanvas final : public Renderer {
public:
    // The scale from which textures are drawn from their detailed twins.
    static constexpr float kDetailedFrom = 1.5f;

    // The renderer is not owned and must outlive this canvas.
    explicit SdlCanvas(SDL_Renderer* renderer);

    void set_scale(float scale) { scale_ = scale; }
    float scale() const { return scale_; }
    void clear(Color color);
    // Once per frame, after drawing: drops text lines no longer shown.
    void end_frame() { texts_.end_frame(); }

    void draw_texture(std::string_view path, const Rect2& src, const Rect2& dst,
                      const Transform2D& xform, Color modulate) override;
    void draw_texture_cells(std::string_view path, std::span<const TextureCell> cells,
                            const Transform2D& xform, Color modulate) override;
    void draw_rect(const Rect2& rect, const Transform2D& xform, Color color) override;
    void draw_line(Vec2 from, Vec2 to, float width, const Transform2D& xform, Color color) override;
    void draw_text(std::string_view text, int font_size, Vec2 position, const Transform2D& xform,
                   Color color) override;
    void set_clip(const std::optional<Rect2>& canvas_rect) override;

private:
    // Corners in order top-left, top-right, bottom-right, bottom-left of the
    // local rectangle, already in target pixels.
    struct Quad {
        Vec2 p[4];
    };
    Quad quad(const Rect2& local, const Transform2D& xform) const;
    void fill_quad(const Quad& q, Color color);
    void texture_quad(SDL_Texture* texture, const Rect2& src, Vec2 texture_size, const Quad& q,
                      Color color);
    // A turned or mirrored, unsheared quad as one rotated copy; false for a sheared one.
    bool copy_turned(SDL_Texture* texture, const Rect2& src, const Quad& q);

    SDL_Renderer* renderer_;
    bool software_ = false;
    float scale_ = 1.0f;
    SdlTextureCache textures_;
    SdlTextCache texts_;
};

}  // namespace engine
