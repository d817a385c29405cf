#pragma once
// The one typeface of the game (DejaVu Sans, which covers Cyrillic), opened
// once per pixel size. The file is $TULVAR_FONT when set, else Debian's
// fonts-dejavu-core path. Without a font file, text measures by an estimate
// and draws nothing (reported once on stderr), so layout still works headless.
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"

struct _TTF_Font;

namespace engine {

class FontLibrary final {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static const std::string& font_file();
    // The font at a pixel size, or null when there is no font file.
    static _TTF_Font* font(int pixel_size);
    // Width and line height of one line of text at a size, in the same pixels.
    static Vec2 measure(std::string_view text, int pixel_size);
    static float line_height(int pixel_size);
};

}  // namespace engine
