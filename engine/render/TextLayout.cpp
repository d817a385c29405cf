/*
 * Breaks text into lines, then measures them, then places them. The passes are separate because
 * alignment needs the size of the whole text when a box side is 0. Lines are held as byte ranges
 * of the source until they are measured, which lets the code point index of each be counted along
 * the way.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {
struct Piece {
    size_t begin;  // bytes of the source
    size_t end;
};

// Greedy wrapping of one paragraph at its spaces; a word wider than the box
// stands on a line of its own.
void wrap(std::string_view text, size_t begin, size_t end, int font_size, float width,
          std::vector<Piece>& out) {
    // With room for "aa bb", the text "aa bb cc" has last_fit at 2, then 5; the candidate at 8 is
    // too wide, so bytes 0 to 5 are pushed and the next line starts at 6, dropping the space.
    size_t line_start = begin;
    size_t last_fit = begin;  // end of the longest run of whole words that fits
    size_t pos = begin;
    while (true) {
        size_t space = text.find(' ', pos);
        size_t candidate = (space == std::string_view::npos || space >= end) ? end : space;
        bool fits =
            FontLibrary::measure(text.substr(line_start, candidate - line_start), font_size).x <=
            width;
        // last_fit == line_start means the line holds no word yet, so the word is taken even if
        // too wide; otherwise an empty line would be pushed and the word's first byte skipped.
        if (fits || last_fit == line_start) {
            last_fit = candidate;
            // The last word ends the loop even when overlong, and its line is pushed below.
            if (candidate == end) break;
            pos = candidate + 1;
            if (!fits) {  // an overlong word: close its line at once
                out.push_back({line_start, last_fit});
                line_start = last_fit = pos;
            }
            continue;
        }
        out.push_back({line_start, last_fit});
        line_start = pos = last_fit + 1;
        last_fit = line_start;
    }
    out.push_back({line_start, last_fit});
}
}  // namespace

TextLayout TextLayout::build(std::string_view text, int font_size, Vec2 box, bool autowrap,
                             HAlign align, VAlign valign) {
    std::vector<Piece> pieces;
    // Each paragraph yields at least one piece, so empty text gives one empty line and "a\n" gives
    // two lines.
    for (size_t start = 0;;) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        if (autowrap && box.x > 0.0f)
            wrap(text, start, end, font_size, box.x, pieces);
        else
            pieces.push_back({start, end});
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }

    TextLayout out;
    const float line_h = FontLibrary::line_height(font_size);
    size_t consumed_bytes = 0, consumed_points = 0;
    for (const Piece& p : pieces) {
        // Counts from the start of the previous piece, so dropped spaces and line breaks are
        // included: in "ab\ncd" the second line has first = 3.
        consumed_points += utf8::length(text.substr(consumed_bytes, p.begin - consumed_bytes));
        consumed_bytes = p.begin;
        Line line;
        line.text = std::string(text.substr(p.begin, p.end - p.begin));
        line.first = consumed_points;
        line.width = FontLibrary::measure(line.text, font_size).x;
        out.size.x = std::max(out.size.x, line.width);
        out.lines.push_back(std::move(line));
    }
    out.size.y = line_h * float(out.lines.size());

    const float box_w = box.x > 0.0f ? box.x : out.size.x;
    const float box_h = box.y > 0.0f ? box.y : out.size.y;
    // Negative when the text is taller than the box: 120 in a box of 100 starts at -10 when
    // centred.
    const float spare_h = box_h - out.size.y;
    const float top = valign == VAlign::Center   ? spare_h * 0.5f
                      : valign == VAlign::Bottom ? spare_h
                                                 : 0.0f;
    for (size_t i = 0; i < out.lines.size(); ++i) {
        Line& line = out.lines[i];
        const float spare_w = box_w - line.width;
        const float left = align == HAlign::Center  ? spare_w * 0.5f
                           : align == HAlign::Right ? spare_w
                                                    : 0.0f;
        // Whole pixels keep glyphs crisp.
        line.position = {std::floor(left), std::floor(top + line_h * float(i))};
    }
    return out;
}

}  // namespace engine
