/*
 * Fits a UTF-8 text into a box and blends it into an Image, with SDL2_ttf as the rasteriser. A
 * draw first checks that the font covers the text, then opens the font at falling sizes until the
 * text is narrow enough, renders it in white and uses the alpha of that picture as coverage for
 * the wanted colour. The first font opened starts the TTF library and the destructor shuts it
 * down.
 */
#include "tools/assetgen/GlyphFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {
// Code points of a UTF-8 text; a broken sequence ends it.
std::vector<Uint32> code_points(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80           ? 1
                      : (c >> 5) == 0x6  ? 2
                      : (c >> 4) == 0xe  ? 3
                      : (c >> 3) == 0x1e ? 4
                                         : 0;
        if (n == 0 || i + size_t(n) > s.size()) break;
        // The mask strips the length bits of the lead byte: 0x1f, 0x0f and 0x07 remain for two,
        // three and four bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        Uint32 cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3f);
        out.push_back(cp);
        i += size_t(n);
    }
    return out;
}
}  // namespace

GlyphFont::GlyphFont(std::string font_file) : file_(std::move(font_file)) {}

GlyphFont::~GlyphFont() {
    if (ttf_started_) TTF_Quit();
}

TTF_Font* GlyphFont::open(int point_size, std::string& error) {
    if (!ttf_started_) {
        if (TTF_Init() != 0) {
            error = TTF_GetError();
            return nullptr;
        }
        // Set after a successful start, so a failed one is tried again by the next call and is not
        // matched by a TTF_Quit.
        ttf_started_ = true;
    }
    TTF_Font* font = TTF_OpenFont(file_.c_str(), point_size);
    if (!font) error = "cannot open the font " + file_ + ": " + TTF_GetError();
    return font;
}

bool GlyphFont::covers(const std::string& utf8, std::string& error) {
    TTF_Font* font = open(16, error);
    if (!font) return false;
    bool ok = true;
    for (Uint32 cp : code_points(utf8))
        if (!TTF_GlyphIsProvided32(font, cp)) {
            error = "the font has no glyph for \"" + utf8 + "\"";
            ok = false;
        }
    TTF_CloseFont(font);
    return ok;
}

bool GlyphFont::draw(Image& into, const std::string& utf8, float x, float y, float w, float h,
                     Rgba c, std::string& error) {
    if (utf8.empty()) return true;
    if (!covers(utf8, error)) return false;
    // Fit by height first, then shrink until it fits the width as well.
    int size = std::max(6, int(h * 0.8f));
    // A box 40 high tries sizes 32, 28, 25, 22 and so on. Size 6 is accepted even when the text is
    // still too wide, which ends the loop.
    for (;; size = std::max(6, size * 9 / 10)) {
        TTF_Font* font = open(size, error);
        if (!font) return false;
        int tw = 0, th = 0;
        TTF_SizeUTF8(font, utf8.c_str(), &tw, &th);
        if (float(tw) > w && size > 6) {
            TTF_CloseFont(font);
            continue;
        }
        SDL_Surface* text =
            TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        TTF_CloseFont(font);
        if (!text) {
            error = TTF_GetError();
            return false;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(text);
        if (!rgba) {
            error = SDL_GetError();
            return false;
        }
        // Centre on the ink, not the line box: the box has room for accents and descenders.
        int top = rgba->h, bottom = -1;
        const auto* px = static_cast<const Uint8*>(rgba->pixels);
        for (int ry = 0; ry < rgba->h; ++ry)
            for (int rx = 0; rx < rgba->w; ++rx)
                if (px[ry * rgba->pitch + rx * 4 + 3] > 16)
                    top = std::min(top, ry), bottom = std::max(bottom, ry);
        // No pixel passed the threshold, as with a blank text, so the full height counts as ink.
        if (bottom < top) top = 0, bottom = rgba->h - 1;
        const int ox = int(std::lround(x + (w - float(rgba->w)) * 0.5f));
        // Subtracting top moves the first inked row to the centred position: with y = 0, h = 40
        // and ink on rows 8 to 27, oy is 10 - 8 = 2 and the ink lands on rows 10 to 29.
        const int oy = int(std::lround(y + (h - float(bottom - top + 1)) * 0.5f)) - top;
        for (int ry = 0; ry < rgba->h; ++ry)
            for (int rx = 0; rx < rgba->w; ++rx)
                into.blend(ox + rx, oy + ry, c, float(px[ry * rgba->pitch + rx * 4 + 3]) / 255.0f);
        SDL_FreeSurface(rgba);
        return true;
    }
}

}  // namespace assetgen
