/*
 * Draws a laid-out text line by line, cut after a number of code points. The cut is held as a
 * count and as a fraction, and the setters keep the two in step, while draw() reads only the
 * count. Layout is built on demand by layout() and reused until one of its inputs differs.
 */
#include "engine/render/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Utf8.h"

namespace engine {

ENGINE_REGISTER(Label) {
    cls.property("text", &Label::text, &Label::set_text);
    cls.property("align", &Label::align);
    cls.property("valign", &Label::valign);
    cls.property("autowrap", &Label::autowrap);
    cls.property("font_color", &Label::font_color);
    cls.property("font_size", &Label::font_size);
    cls.property("outline_size", &Label::outline_size);
    cls.property("outline_color", &Label::outline_color);
    cls.property("visible_characters", &Label::visible_characters, &Label::set_visible_characters);
    cls.property("percent_visible", &Label::percent_visible, &Label::set_percent_visible);
    cls.method("set_text", &Label::set_text);
    cls.method("get_total_character_count", &Label::get_total_character_count);
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Must follow the assignment, because the total is counted from text_. With a fraction of 0.5,
    // a new text of 9 code points shows int(4.5) = 4.
    if (percent_visible_ < 1.0f)
        visible_characters_ = int(float(get_total_character_count()) * percent_visible_);
}

int Label::get_total_character_count() const {
    return int(utf8::length(text_));
}

void Label::set_visible_characters(int count) {
    visible_characters_ = count;
    const int total = get_total_character_count();
    // 3 of 12 code points gives 0.25. An empty text gives 1 instead of dividing by zero.
    if (count < 0)
        percent_visible_ = 1.0f;
    else
        percent_visible_ = total > 0 ? std::min(1.0f, float(count) / float(total)) : 1.0f;
}

void Label::set_percent_visible(float fraction) {
    if (fraction < 0.0f || fraction >= 1.0f) {
        visible_characters_ = -1;
        percent_visible_ = 1.0f;
        return;
    }
    percent_visible_ = fraction;
    visible_characters_ = int(float(get_total_character_count()) * fraction);
}

const TextLayout& Label::layout() const {
    // Asked on every draw: the key is compared in place, copied only when it changed.
    const LayoutKey& k = layout_key_;
    // Fields such as font_size and align are written directly, with no setter to drop the cache,
    // so a change is noticed only by this comparison. A new input that affects the layout must be
    // added to the key as well.
    if (layout_valid_ && k.text == text_ && k.font_size == font_size && k.size == size &&
        k.autowrap == autowrap && k.align == align && k.valign == valign)
        return layout_;
    layout_ = TextLayout::build(text_, font_size, size, autowrap, align, valign);
    layout_key_ = {text_, font_size, size, autowrap, align, valign};
    layout_valid_ = true;
    return layout_;
}

void Label::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    const Color color = font_color * modulate;
    const Color outline = outline_color * modulate;
    // The square costs (2 * ring + 1)^2 - 1 extra draws per line: 8 for a ring of 1, 24 for 2. A
    // negative size counts as 0 and draws no outline.
    const int ring = std::max(0, outline_size);
    for (const TextLayout::Line& line : layout().lines) {
        std::string_view shown = line.text;
        if (visible_characters_ >= 0) {
            // With 7 visible and a line that starts at 5, 2 code points of it are shown. Stopping
            // at the first line with nothing left relies on lines being in text order.
            const int left = visible_characters_ - int(line.first);
            if (left <= 0) break;
            shown = utf8::prefix(shown, size_t(left));
        }
        if (shown.empty()) continue;
        // The text shifted to every point of the square around it, under the text itself.
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx)
                if (dx != 0 || dy != 0)
                    renderer.draw_text(shown, font_size, line.position + Vec2(float(dx), float(dy)),
                                       xform, outline);
        renderer.draw_text(shown, font_size, line.position, xform, color);
    }
}

}  // namespace engine
