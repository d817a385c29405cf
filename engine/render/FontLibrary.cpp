/*
 * Picks one font file for the whole process and opens it once for each pixel size in use. The
 * first call to library() reads the environment variable, has choose() probe the candidates and
 * prints any message; later calls share that result. Measuring goes through font() and falls back
 * to estimates when it gives null.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/render/Utf8.h"

namespace engine {

namespace {
struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

struct Library {
    FontLibrary::Choice choice;
    std::map<int, std::unique_ptr<TTF_Font, FontCloser>> fonts;
};

bool init_ttf() {
    // TTF_Init returns 0 on success; an already running library is not started again.
    if (TTF_WasInit() != 0 || TTF_Init() == 0) return true;
    std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
    return false;
}

// Why a font file does not open, for a message that names it.
std::string why_not(const std::string& file) {
    // With an error_code the filesystem queries return false on failure instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return "there is no such file";
    if (std::filesystem::is_directory(file, ec)) return "it is a folder";
    return std::string("it is not a font that opens (") + TTF_GetError() + ")";
}

bool opens(const std::string& file) {
    TTF_Font* probe = TTF_OpenFont(file.c_str(), 16);
    if (probe) TTF_CloseFont(probe);
    return probe != nullptr;
}

Library& library() {
    static Library lib = [] {
        Library l;
        const char* env = std::getenv(FontLibrary::kFontVariable);
        l.choice = FontLibrary::choose(env ? env : "", FontLibrary::kDefaultFont);
        if (!l.choice.message.empty()) std::fprintf(stderr, "%s\n", l.choice.message.c_str());
        return l;
    }();
    return lib;
}
}  // namespace

FontLibrary::Choice FontLibrary::choose(const std::string& wanted, const std::string& fallback) {
    if (!init_ttf()) return {{}, "fonts: error: the font renderer does not start"};
    if (!wanted.empty() && opens(wanted)) return {wanted, {}};
    // Worded before the fallback is probed, because why_not reads the latest SDL_ttf error and
    // another failed open would replace it.
    const std::string passed_over = wanted.empty() ? std::string()
                                                   : std::string(kFontVariable) + "=" + wanted +
                                                         " does not load: " + why_not(wanted);
    if (opens(fallback)) {
        if (passed_over.empty()) return {fallback, {}};
        return {fallback, "fonts: " + passed_over + "; using " + fallback + " instead"};
    }
    std::string error = "fonts: error: no font loads, so no text will show: ";
    if (!passed_over.empty()) error += passed_over + ", and ";
    error += fallback + " does not load either: " + why_not(fallback) +
             " (install fonts-dejavu-core, or set " + kFontVariable + " to a font file)";
    return {{}, error};
}

const std::string& FontLibrary::font_file() {
    return library().choice.file;
}

TTF_Font* FontLibrary::font(int pixel_size) {
    Library& lib = library();
    if (!lib.choice.ok() || pixel_size <= 0) return nullptr;
    auto& slot = lib.fonts[pixel_size];
    // A failed open leaves the slot null, so the next request for that size tries again.
    if (!slot) slot.reset(TTF_OpenFont(lib.choice.file.c_str(), pixel_size));
    return slot.get();
}

Vec2 FontLibrary::measure(std::string_view text, int pixel_size) {
    TTF_Font* f = font(pixel_size);
    // Estimate without a font: a length of 5 at size 20 gives 0.6 * 20 * 5 = 60 wide and 1.2 * 20
    // = 24 high.
    if (!f) return {0.6f * float(pixel_size) * float(utf8::length(text)), line_height(pixel_size)};
    int w = 0, h = 0;
    // The copy supplies the terminating zero that a string_view need not have; empty text keeps
    // width 0 but still gets a full line's height.
    if (!text.empty()) TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
    return {float(w), line_height(pixel_size)};
}

float FontLibrary::line_height(int pixel_size) {
    TTF_Font* f = font(pixel_size);
    return f ? float(TTF_FontLineSkip(f)) : 1.2f * float(pixel_size);
}

}  // namespace engine
