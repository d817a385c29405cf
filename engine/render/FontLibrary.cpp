#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "engine/render/Utf8.h"

namespace engine {

namespace {
struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct Library {
    bool tried = false;
    bool usable = false;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts;
};

Library& library() {
    static Library lib;
    if (!lib.tried) {
        lib.tried = true;
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
        } else if (TTF_Font* probe = TTF_OpenFont(FontLibrary::font_file().c_str(), 16)) {
            lib.usable = true;
            lib.fonts[16].reset(probe);
        } else {
            std::fprintf(stderr, "fonts: cannot open %s (set TULVAR_FONT): text will not show\n",
                         FontLibrary::font_file().c_str());
        }
    }
    return lib;
}
}  // namespace

const std::string& FontLibrary::font_file() {
    static const std::string file = [] {
        const char* env = std::getenv("TULVAR_FONT");
        return std::string(env && *env ? env : kDefaultFont);
    }();
    return file;
}

TTF_Font* FontLibrary::font(int pixel_size) {
    Library& lib = library();
    if (!lib.usable || pixel_size <= 0) return nullptr;
    auto& slot = lib.fonts[pixel_size];
    if (!slot) slot.reset(TTF_OpenFont(font_file().c_str(), pixel_size));
    return slot.get();
}

Vec2 FontLibrary::measure(std::string_view text, int pixel_size) {
    TTF_Font* f = font(pixel_size);
    if (!f) return {0.6f * float(pixel_size) * float(utf8::length(text)), line_height(pixel_size)};
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {float(w), line_height(pixel_size)};
}

float FontLibrary::line_height(int pixel_size) {
    TTF_Font* f = font(pixel_size);
    return f ? float(TTF_FontLineSkip(f)) : 1.2f * float(pixel_size);
}

}  // namespace engine
