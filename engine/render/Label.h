#pragma once
// A text in a control's rectangle: UTF-8 (Cyrillic included), explicit line
// breaks, optional wrapping at spaces, horizontal `align` and vertical
// `valign` (0 start, 1 centre, 2 end). `visible_characters` (-1: all) counts
// code points of the text, spaces and line breaks included, and
// `percent_visible` is the same cut as a fraction; setting one sets the
// other, and a new text keeps the fraction. An `outline_size` of n px draws
// the text in `outline_color` n px around every glyph first, so it reads
// over anything behind it.
#include <string>

#include "engine/render/Control.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Label : public Control {
    ENGINE_CLASS(Label, Control)
public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool autowrap = false;
    Color font_color{1.0f, 1.0f, 1.0f, 1.0f};
    int font_size = 16;
    int outline_size = 0;
    Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};

    int visible_characters() const { return visible_characters_; }
    void set_visible_characters(int count);
    float percent_visible() const { return percent_visible_; }
    void set_percent_visible(float fraction);
    int get_total_character_count() const;

    // The lines as drawn (cached until the text or the box changes).
    const TextLayout& layout() const;
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;

private:
    std::string text_;
    int visible_characters_ = -1;
    float percent_visible_ = 1.0f;

    struct LayoutKey {
        std::string text;
        int font_size = 0;
        Vec2 size;
        bool autowrap = false;
        HAlign align = HAlign::Left;
        VAlign valign = VAlign::Top;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable LayoutKey layout_key_;
    mutable TextLayout layout_;
    mutable bool layout_valid_ = false;
};

}  // namespace engine
