#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Vec2 window_size, Vec2 canvas_size) {
    Letterbox box;
    if (window_size.x <= 0.0f || window_size.y <= 0.0f || canvas_size.x <= 0.0f ||
        canvas_size.y <= 0.0f)
        return box;
    box.scale = std::min(window_size.x / canvas_size.x, window_size.y / canvas_size.y);
    // Whole pixels, so the canvas is copied to the window without resampling.
    Vec2 size{std::round(canvas_size.x * box.scale), std::round(canvas_size.y * box.scale)};
    box.viewport = Rect2(std::floor((window_size.x - size.x) * 0.5f),
                         std::floor((window_size.y - size.y) * 0.5f), size.x, size.y);
    return box;
}

}  // namespace engine
