/*
 * Owns a memory surface, the software renderer that draws into it and the canvas on top. A frame
 * runs from begin_frame() through the draw calls to end_frame(), after which pixel() and
 * save_png() read the surface.
 */
#include "engine/render/OffscreenCanvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/render/CanvasFrame.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Also catches a failed surface, since renderer_ then stays null. canvas_ is left empty, so
    // ok() must be true before a frame is begun.
    if (!renderer_) {
        std::fprintf(stderr, "offscreen canvas: %s\n", SDL_GetError());
        return;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_);
    // The width alone sets the scale: 1280 gives 2.
    canvas_->set_scale(float(width) / Renderer::kCanvasWidth);
}

OffscreenCanvas::~OffscreenCanvas() {
    canvas_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Renderer& OffscreenCanvas::begin_frame(Color clear) {
    canvas_->clear(clear);
    return *canvas_;
}

void OffscreenCanvas::end_frame() {
    // SDL queues draw commands; flushing runs them, so the surface holds the finished frame.
    SDL_RenderFlush(renderer_);
    canvas_->end_frame();
}

void OffscreenCanvas::render(SceneTree& tree) {
    CanvasFrame::of(tree).draw(tree, begin_frame());
    end_frame();
}

Color OffscreenCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0.0f, 0.0f, 0.0f, 0.0f};
    // pitch is the row length in bytes and may include padding, so the row is found in bytes
    // before it is indexed by pixel.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool OffscreenCanvas::save_png(const std::string& file) const {
    if (!surface_ || IMG_SavePNG(surface_, file.c_str()) != 0) {
        std::fprintf(stderr, "screenshot %s: %s\n", file.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
