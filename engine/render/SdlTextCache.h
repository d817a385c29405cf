#pragma once
// Lines of text rasterised once per pixel size and kept while they are drawn;
// a line not drawn for a few seconds' worth of frames is dropped, so
// typewriter text and counters do not pile up textures.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextCache final {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        uint64_t last_used = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // White text (tinted when drawn); null for empty text or when no font is there.
    const Entry* get(std::string_view text, int pixel_size);
    void end_frame();

private:
    static constexpr uint64_t kKeepFrames = 180;
    SDL_Renderer* renderer_;
    std::map<std::pair<int, std::string>, Entry, std::less<>> entries_;
    uint64_t frame_ = 0;
};

}  // namespace engine
