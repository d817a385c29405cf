// What the platform costs before the game does anything: a program linked
// against the same SDL libraries as the game. With no argument it exits at
// once (the loader mapping SDL and everything Debian's SDL names as needed:
// X11, Wayland, ALSA, PulseAudio and the image and font libraries). With
// "window" it opens a window and its renderer as the game does (the default
// one, or whatever SDL_RENDER_DRIVER asks for), presents one cleared frame and
// exits. startup_bench times it beside the game.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "window") != 0) {
        // Referenced, so the linker keeps every library the game links.
        return (TTF_Linked_Version() && IMG_Linked_Version() && Mix_Linked_Version()) ? 0 : 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 360,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // As the game does: the software renderer on the window's plain surface.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (asked && std::strcmp(asked, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
