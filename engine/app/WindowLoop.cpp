#include "engine/app/WindowLoop.h"

#include <SDL.h>

#include <cstdio>

#include "engine/app/SdlEventRouter.h"
#include "engine/render/CanvasFrame.h"
#include "engine/render/DisplayService.h"
#include "engine/render/SdlWindow.h"

namespace engine {

namespace {
constexpr int kMaxTicksPerFrame = 5;
// Work that can wait takes at most this much of a frame: with the tick and the
// drawing, well inside the 16.7 ms of one.
constexpr double kIdleSliceSeconds = 0.004;

// True while `idle` has more to do.
bool idle_slice(const std::function<bool()>& idle, double frequency) {
    const Uint64 start = SDL_GetPerformanceCounter();
    bool more = true;
    do {
        more = idle();
    } while (more && double(SDL_GetPerformanceCounter() - start) / frequency < kIdleSliceSeconds);
    return more;
}
}  // namespace

int run_window(SceneTree& tree, const AppOptions& options, const std::string& title,
               const std::function<void()>& after_first_frame, const std::function<bool()>& idle) {
    // Touches come as finger events only, the mouse as the mouse only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    auto window = SdlWindow::open(title, 1280, 720);
    if (!window) {
        std::fprintf(stderr,
                     "window: cannot open; --headless runs without a window, and --screenshot "
                     "FILE draws a frame to a file\n");
        return 1;
    }
    DisplayService& display = tree.service<DisplayService>();
    SdlEventRouter router(tree);
    CanvasFrame& frame = CanvasFrame::of(tree);

    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 fps_since = last;
    int frames = 0;
    double lag = 0.0;
    uint64_t done = 0;
    auto all_done = [&] { return options.ticks && done >= *options.ticks; };
    // The first frame is drawn at once, before any tick is due.
    bool redraw = true;
    bool first_frame_done = false;
    bool idle_left = bool(idle);
    for (;;) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window->sdl_window(), &w, &h);
        display.set_screen_size({float(w), float(h)});
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (!router.route(event, {float(w), float(h)})) return 0;
            if (event.type == SDL_WINDOWEVENT) redraw = true;
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        lag += double(now - last) / frequency;
        last = now;
        int ticks = 0;
        while (lag >= SceneTree::kTickSeconds && ticks < kMaxTicksPerFrame && !all_done()) {
            tree.step();
            ++done;
            ++ticks;
            lag -= SceneTree::kTickSeconds;
            if (tree.quit_requested()) return tree.quit_code();
        }
        // After a stall, go on from now rather than racing to catch up.
        if (ticks == kMaxTicksPerFrame) lag = 0.0;

        window->set_vsync(display.vsync_enabled());
        if (ticks > 0 || redraw) {
            frame.draw(tree, window->begin_frame());
            window->present();
            ++frames;
            redraw = false;
            // The last tick's frame is shown before the run ends (with
            // --ticks 0, the first frame, as soon as it can be).
            if (all_done()) return 0;
            if (!first_frame_done) {
                first_frame_done = true;
                if (after_first_frame) after_first_frame();
                // Its wait is not time the game owes ticks for.
                last = SDL_GetPerformanceCounter();
            } else if (idle_left) {
                idle_left = idle_slice(idle, frequency);
            }
        } else {
            // Nothing new to show until the next tick is due.
            SDL_Delay(Uint32((SceneTree::kTickSeconds - lag) * 1000.0));
        }
        if (now - fps_since >= Uint64(frequency)) {
            display.set_frames_per_second(frames);
            frames = 0;
            fps_since = now;
        }
    }
}

}  // namespace engine
