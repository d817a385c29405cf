#pragma once
// Lines of text placed in a box: explicit line breaks, optional word wrapping
// at spaces, horizontal and vertical alignment. Each line remembers which
// code point of the source it starts with, so a typewriter count of visible
// characters cuts the laid-out text without moving it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

struct TextLayout {
    struct Line {
        std::string text;
        size_t first = 0;  // code point index of its first character in the source
        Vec2 position;     // top-left, in the box's space
        float width = 0.0f;
    };
    std::vector<Line> lines;
    Vec2 size;  // of the text itself

    // A box side of 0 means "as large as the text" (no wrapping, no alignment on it).
    static TextLayout build(std::string_view text, int font_size, Vec2 box, bool autowrap,
                            HAlign align, VAlign valign);
};

}  // namespace engine
