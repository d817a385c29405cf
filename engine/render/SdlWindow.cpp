/*
 * Opens the window and runs each frame through a target texture that is then copied to the screen.
 * open() picks a renderer, and fit_target() sizes the texture and sets the canvas scale to match.
 * A frame is begin_frame(), drawing on the canvas it returns, then present(), which uses the box
 * that begin_frame() computed. Mouse and finger positions go through a letterbox of their own,
 * because window coordinates can differ from pixels.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {
const Vec2 kCanvas{Renderer::kCanvasWidth, Renderer::kCanvasHeight};

// SDL falls back to these when it finds no display; a window there shows
// nothing, and the game would run on unseen.
bool shows_nothing(const char* driver) {
    // A null driver reads as an empty name and counts as showing nothing.
    const std::string_view name = driver ? driver : "";
    return name.empty() || name == "offscreen" || name == "dummy";
}

bool software_asked() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && std::string_view(driver) == "software";
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "window: no usable video device: %s\n", SDL_GetError());
        return nullptr;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); shows_nothing(driver)) {
        std::fprintf(stderr,
                     "window: no usable video device (no display was found; SDL's \"%s\" video "
                     "driver shows nothing)\n",
                     driver ? driver : "");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // From here on a failed step just returns: the destructor frees whatever was made, as the
    // members start out null.
    auto w = std::make_unique<SdlWindow>(Key{});
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return nullptr;
    }
    // SDL's software renderer draws into the window's surface, which SDL
    // would otherwise back with an OpenGL texture (a fifth of a second to
    // set up on a machine with no graphics card): the plain surface it is.
    if (software_asked() && !SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!w->renderer_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w->renderer_ =
            SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!w->renderer_) {
        std::fprintf(stderr, "window renderer: %s\n", SDL_GetError());
        return nullptr;
    }
    // The flag is asked of SDL rather than inferred from which call succeeded, since the render
    // driver hint can make the first call yield the software renderer.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w->renderer_, &info);
    w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    w->canvas_ = std::make_unique<SdlCanvas>(w->renderer_);
    // Needs software_ and canvas_, so it comes after both are set.
    w->fit_target();
    return w;
}

SdlWindow::~SdlWindow() {
    // The canvas's caches free textures of this renderer, so they go before it; the renderer in
    // turn goes before its window.
    canvas_.reset();
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::fit_target() {
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    box_ = Letterbox::fit({float(out_w), float(out_h)}, kCanvas);
    // Software scaling of every sprite costs about ten times one stretch of
    // the whole canvas, so the software fallback draws at canvas size.
    const int w = software_ ? int(kCanvas.x) : std::max(1, int(box_.viewport.size.x));
    // At least one pixel, because SDL refuses to create a texture with a zero side.
    const int h = software_ ? int(kCanvas.y) : std::max(1, int(box_.viewport.size.y));
    // box_ is already refreshed by now, as the bars can move while the target keeps its size. In
    // software the size never changes, so the texture is made once.
    if (target_ && w == target_w_ && h == target_h_) return;
    if (target_) SDL_DestroyTexture(target_);
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    target_w_ = w;
    target_h_ = h;
    // A target 1280 wide on the 640 canvas gives a scale of 2.
    canvas_->set_scale(float(w) / kCanvas.x);
}

Renderer& SdlWindow::begin_frame(Color clear) {
    // Refitting on every frame picks up a resized window without handling its events.
    fit_target();
    SDL_SetRenderTarget(renderer_, target_);
    canvas_->clear(clear);
    return *canvas_;
}

void SdlWindow::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    // The copy below covers only the box, so this clear is what paints the bars.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst{int(box_.viewport.position.x), int(box_.viewport.position.y),
                       int(box_.viewport.size.x), int(box_.viewport.size.y)};
    // In software this one copy does all the stretching; otherwise the target already has the size
    // of the box.
    SDL_RenderCopy(renderer_, target_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    canvas_->end_frame();
}

void SdlWindow::set_vsync(bool on) {
    // vsync_ starts false, as the renderer is created without asking for vsync, so turning it off
    // on a new window does nothing.
    if (on == vsync_) return;
    vsync_ = on;
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

Letterbox SdlWindow::event_letterbox() const {
    int w = 0, h = 0;
    // Window size, not output size: on a high-density display a window 640 wide may have 1280
    // pixels, while events still count to 640.
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit({float(w), float(h)}, kCanvas);
}

std::string SdlWindow::renderer_name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    return info.name ? info.name : "";
}

}  // namespace engine
