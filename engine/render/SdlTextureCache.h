#pragma once
// Textures of one SDL renderer, loaded from PNG by asset path on first use and
// kept. A missing texture is a magenta checker (reported once by TextureInfo).
// A texture drawn larger than it is may come in a twice-as-detailed twin,
// "P@2x.png" beside "P.png"; where there is none, the plain one serves.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache final {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        Vec2 size;
        bool placeholder = false;
        float density = 1.0f;  // texture pixels per pixel of the plain texture
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    const Entry& get(std::string_view path);
    // The detailed twin when there is one, else what get() gives.
    const Entry& get_detailed(std::string_view path);
    // A texture of this cache mirrored left to right, made on first use; null
    // when it cannot be made. SDL's software renderer flips a texture by
    // turning a copy of it on every draw, and blits a mirrored one as fast as
    // any other.
    SDL_Texture* mirrored(SDL_Texture* texture);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    Entry load(std::string_view path);
    std::optional<Entry> load_file(const std::filesystem::path& file);
    const Entry& placeholder();
    SDL_Texture* make_mirrored(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> detailed_;
    Entry placeholder_;
    // Keyed by the cache's own textures, which live as long as the cache.
    std::unordered_map<SDL_Texture*, SDL_Texture*> mirrored_;
};

}  // namespace engine
