#pragma once
// Draws short texts (an icon's glyph, a letter on a button) with DejaVu Sans
// Bold through SDL2_ttf, fitted and centred in a box.
#include <string>

#include "tools/assetgen/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace assetgen {

class GlyphFont final {
public:
    explicit GlyphFont(std::string font_file);
    ~GlyphFont();
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    // False with `error` when the font lacks one of the text's characters.
    bool covers(const std::string& utf8, std::string& error);
    // The text fitted into the box (x, y, w, h), centred, in colour `c`.
    bool draw(Image& into, const std::string& utf8, float x, float y, float w, float h, Rgba c,
              std::string& error);

private:
    TTF_Font* open(int point_size, std::string& error);

    std::string file_;
    bool ttf_started_ = false;
};

}  // namespace assetgen
