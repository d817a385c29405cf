/*
 * Lays text out inside a box, centred vertically, and draws it line by line.
 */
#include "engine/ui/UiStyle.h"

#include "engine/render/Renderer.h"

namespace engine::ui_style {

void draw_text(Renderer& renderer, std::string_view text, int font_size, const Rect2& box,
               HAlign align, const Transform2D& xform, Color color) {
    if (text.empty()) return;
    const TextLayout layout =
        TextLayout::build(text, font_size, box.size, false, align, VAlign::Center);
    // Line positions count from the box's corner, so the corner is added to each one.
    for (const TextLayout::Line& line : layout.lines)
        renderer.draw_text(line.text, font_size, box.position + line.position, xform, color);
}

}  // namespace engine::ui_style
