#pragma once
// The one typeface of the game (DejaVu Sans, which covers Cyrillic), opened
// once per pixel size. The file is $TULVAR_FONT when set and loadable, else
// Debian's fonts-dejavu-core path, with one warning saying why the named file
// was passed over. Without any font, text measures by an estimate and draws
// nothing (an error on stderr), so layout still works headless.
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"

struct _TTF_Font;

namespace engine {

class FontLibrary final {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFontVariable = "TULVAR_FONT";

    // Which file serves, and what to tell about the choice (empty: nothing).
    struct Choice {
        std::string file;  // empty when no font loads
        std::string message;
        bool ok() const { return !file.empty(); }
    };
    // The first of `wanted` (empty: none asked for) and `fallback` that opens as a font.
    static Choice choose(const std::string& wanted, const std::string& fallback);

    // The file in use (empty when no font loads); the choice is made, and told, once.
    static const std::string& font_file();
    static bool available() { return !font_file().empty(); }
    // The font at a pixel size, or null when there is no font file.
    static _TTF_Font* font(int pixel_size);
    // Width and line height of one line of text at a size, in the same pixels.
    static Vec2 measure(std::string_view text, int pixel_size);
    static float line_height(int pixel_size);
};

}  // namespace engine
