// region_differs A.png B.png X Y W H: exits 0 when the two pictures differ
// somewhere inside the rectangle at (X, Y) of W by H pixels, 1 when the
// rectangle is the same in both, 2 when a picture does not load or the
// rectangle does not fit in it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Surface* load(const char* file) {
    SDL_Surface* raw = IMG_Load(file);
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: region_differs A.png B.png X Y W H\n");
        return 2;
    }
    SDL_Surface* a = load(argv[1]);
    SDL_Surface* b = load(argv[2]);
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    int result = 2;
    if (!a || !b) {
        std::fprintf(stderr, "region_differs: %s\n", IMG_GetError());
    } else if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > a->w || y + h > a->h || x + w > b->w ||
               y + h > b->h) {
        std::fprintf(stderr, "region_differs: the rectangle does not fit the pictures\n");
    } else {
        result = 1;
        for (int row = y; row < y + h && result == 1; ++row) {
            const auto* pa = static_cast<const Uint8*>(a->pixels) + row * a->pitch + x * 4;
            const auto* pb = static_cast<const Uint8*>(b->pixels) + row * b->pitch + x * 4;
            if (std::memcmp(pa, pb, size_t(w) * 4) != 0) result = 0;
        }
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return result;
}
