/*
 * Turns asset paths into SDL textures and keeps them until the cache is destroyed. get() loads the
 * plain texture or falls back to one shared checker; get_detailed() builds on get() and puts a
 * larger twin in its place when one loads. Entries are copied between the maps, so several can
 * name the same texture, and the destructor relies on the placeholder flag and the density to free
 * each one once. Mirrored copies are drawn on the renderer itself, whose state is saved and
 * restored around the work.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/render/TextureInfo.h"

namespace engine {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        std::fprintf(stderr, "textures: %s\n", IMG_GetError());
}

SdlTextureCache::~SdlTextureCache() {
    // Placeholder entries all share the texture of placeholder_, which is freed once below.
    for (auto& [path, e] : entries_)
        if (!e.placeholder) SDL_DestroyTexture(e.texture);
    // An entry of density 1 is a copy of the plain one, whose texture the loop above already
    // covers; only a real twin has its own.
    for (auto& [path, e] : detailed_)
        if (e.density > 1.0f) SDL_DestroyTexture(e.texture);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
    for (auto& [texture, twin] : mirrored_)
        if (twin) SDL_DestroyTexture(twin);
}

const SdlTextureCache::Entry& SdlTextureCache::get(std::string_view path) {
    if (auto it = entries_.find(path); it != entries_.end()) return it->second;
    return entries_.emplace(std::string(path), load(path)).first->second;
}

const SdlTextureCache::Entry& SdlTextureCache::get_detailed(std::string_view path) {
    if (auto it = detailed_.find(path); it != detailed_.end()) return it->second;
    // The plain texture comes first because the density is measured against its width: a twin 64
    // wide beside a plain 32 gives 2. A placeholder has no twin looked up.
    const Entry& plain = get(path);
    Entry e = plain;
    auto file = plain.placeholder ? std::nullopt : TextureInfo::resolve_detailed(path);
    if (auto twin = file ? load_file(*file) : std::nullopt) {
        if (twin->size.x > plain.size.x) {
            e = *twin;
            e.density = twin->size.x / plain.size.x;
        } else {
            // A twin no wider than the plain texture adds no detail; it is freed here since no
            // entry will hold it.
            SDL_DestroyTexture(twin->texture);
        }
    }
    return detailed_.emplace(std::string(path), e).first->second;
}

SDL_Texture* SdlTextureCache::mirrored(SDL_Texture* texture) {
    if (auto it = mirrored_.find(texture); it != mirrored_.end()) return it->second;
    // A null result is stored too, so a texture that could not be mirrored is not tried again on
    // each draw.
    return mirrored_.emplace(texture, make_mirrored(texture)).first->second;
}

SDL_Texture* SdlTextureCache::make_mirrored(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return nullptr;
    SDL_Texture* twin =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!twin) return nullptr;
    // Made in the middle of a frame: whatever the frame draws into, and how,
    // is put back as it was.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    float sx = 1.0f, sy = 1.0f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);

    bool made = SDL_SetRenderTarget(renderer_, twin) == 0;
    if (made) {
        // Every texel as it is, alpha included.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        made = SDL_RenderCopyEx(renderer_, texture, nullptr, nullptr, 0.0, nullptr,
                                SDL_FLIP_HORIZONTAL) == 0;
    }
    // The source gets its own blend and tint back whether or not the copy worked, since it is the
    // texture that get() hands out.
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    // The order matters: SDL resets viewport, clip and scale when a texture becomes the target, so
    // the target goes back first. Viewport and clip are given in scaled units, so the scale
    // precedes them.
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetScale(renderer_, sx, sy);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!made) {
        SDL_DestroyTexture(twin);
        return nullptr;
    }
    // The twin blends as its source does, so either can be drawn in place of the other.
    SDL_SetTextureBlendMode(twin, mode);
    return twin;
}

SdlTextureCache::Entry SdlTextureCache::load(std::string_view path) {
    auto file = TextureInfo::resolve(path);
    if (!file) return placeholder();
    // TextureInfo reads only the file's header, so a file it accepts may still fail to decode; the
    // checker then stands in.
    return load_file(*file).value_or(placeholder());
}

std::optional<SdlTextureCache::Entry> SdlTextureCache::load_file(
    const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        std::fprintf(stderr, "texture %s: %s\n", file.c_str(), SDL_GetError());
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return Entry{texture, Vec2{float(w), float(h)}, false};
}

const SdlTextureCache::Entry& SdlTextureCache::placeholder() {
    if (placeholder_.texture) return placeholder_;
    const int n = int(TextureInfo::kPlaceholderSize);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return placeholder_;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    for (int y = 0; y < n; ++y) {
        // The pitch is in bytes and may exceed n * 4, so each row is found through it.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // Squares of 4 x 4 pixels: (0, 0) gives 0 and magenta, (4, 0) gives 1 and black, (4, 4)
        // gives 2 and magenta again.
        for (int x = 0; x < n; ++x) row[x] = ((x / 4 + y / 4) % 2) ? black : magenta;
    }
    placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    placeholder_.size = {float(n), float(n)};
    placeholder_.placeholder = true;
    return placeholder_;
}

}  // namespace engine
