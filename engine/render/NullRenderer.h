#pragma once
// A renderer that draws nothing and records every call, for tests that check
// what the canvas would show and in which order.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
public:
    struct Call {
        enum class Kind { Texture, Rect, Line, Text };
        Kind kind = Kind::Rect;
        std::string path;  // Texture: the asset path; Text: the text
        Rect2 src;
        Rect2 dst;  // Rect: the rectangle; Line: from = position, to = position + size
        Transform2D xform;
        Color color;
        float width = 0.0f;                        // Line
        int font_size = 0;                         // Text
        std::optional<Rect2> clip = std::nullopt;  // as set when the call was made

        // Where a local point of the call lands on the canvas.
        Vec2 canvas(Vec2 local) const { return xform.xform(local); }
    };

    void draw_texture(std::string_view path, const Rect2& src, const Rect2& dst,
                      const Transform2D& xform, Color modulate) override;
    void draw_rect(const Rect2& rect, const Transform2D& xform, Color color) override;
    void draw_line(Vec2 from, Vec2 to, float width, const Transform2D& xform, Color color) override;
    void draw_text(std::string_view text, int font_size, Vec2 position, const Transform2D& xform,
                   Color color) override;
    void set_clip(const std::optional<Rect2>& canvas_rect) override { clip_ = canvas_rect; }

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::optional<Rect2> clip_;
};

}  // namespace engine
