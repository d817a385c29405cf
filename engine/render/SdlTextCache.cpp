/*
 * Rasterises a string once per pixel size and hands out the stored entry on later calls. get()
 * stamps each entry it returns with the current frame number, and end_frame() advances that number
 * and evicts by it. The textures belong to the cache, so the SDL renderer must still exist when
 * the cache is destroyed.
 */
#include "engine/render/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/FontLibrary.h"

namespace engine {

SdlTextCache::~SdlTextCache() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture);
}

const SdlTextCache::Entry* SdlTextCache::get(std::string_view text, int pixel_size) {
    if (text.empty()) return nullptr;
    std::pair<int, std::string> key{pixel_size, std::string(text)};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        TTF_Font* font = FontLibrary::font(pixel_size);
        if (!font) return nullptr;
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(font, key.second.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return nullptr;
        Entry e;
        e.texture = SDL_CreateTextureFromSurface(renderer_, s);
        e.width = s->w;
        e.height = s->h;
        SDL_FreeSurface(s);
        // A failure is not stored, so the next call tries again.
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        it = entries_.emplace(std::move(key), e).first;
    }
    it->second.last_used = frame_;
    return &it->second;
}

void SdlTextCache::end_frame() {
    // Sweeps run on every 60th frame only: a line last used at frame 0 survives the sweep at 180,
    // as 180 > 180 is false, and goes at 240.
    if (++frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.last_used > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
