#pragma once
// A canvas drawn in memory by SDL's software renderer: screenshots and tests.
// Needs no display and no video driver.
#include <memory>
#include <string>

#include "engine/render/SdlCanvas.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {
class SceneTree;
}

namespace engine {

class OffscreenCanvas final {
public:
    explicit OffscreenCanvas(int width = int(Renderer::kCanvasWidth),
                             int height = int(Renderer::kCanvasHeight));
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    // False when SDL could not make the surface or its renderer.
    bool ok() const { return canvas_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    Renderer& begin_frame(Color clear = Color(0.0f, 0.0f, 0.0f, 1.0f));
    void end_frame();
    // One whole frame of a tree, on black.
    void render(SceneTree& tree);
    // After end_frame: a pixel as drawn (channels 0..1), or transparent outside.
    Color pixel(int x, int y) const;
    bool save_png(const std::string& file) const;

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
};

}  // namespace engine
