/*
 * Draws the tree once, in the constructor, so later reads see that one frame however the tree
 * moves on. Nothing is drawn when the canvas is not ok, so check ok() before trusting a pixel.
 */
#include "tests/support/Screenshot.h"

#include <cmath>

#include "engine/render/OffscreenCanvas.h"

namespace test {

Screenshot::Screenshot(engine::SceneTree& tree)
    : canvas_(std::make_unique<engine::OffscreenCanvas>()) {
    if (canvas_->ok()) canvas_->render(tree);
}

// Defined here because the unique_ptr needs the complete OffscreenCanvas to delete it.
Screenshot::~Screenshot() = default;

bool Screenshot::ok() const {
    return canvas_->ok();
}

engine::Color Screenshot::pixel(int x, int y) const {
    return canvas_->pixel(x, y);
}

bool Screenshot::save(const std::string& file) const {
    return canvas_->save_png(file);
}

// With the default 0.02 a channel may differ by about 5 steps of 255. Alpha counts like the
// colours.
bool near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

}  // namespace test
