#pragma once
// How the canvas sits in a window of any size: scaled by the largest factor
// that fits, centred, with bars on the two spare sides. Maps window points to
// canvas points for touches.
#include "engine/math/Rect2.h"

namespace engine {

struct Letterbox {
    float scale = 1.0f;  // window pixels per canvas pixel
    Rect2 viewport;      // the canvas's place in the window

    static Letterbox fit(Vec2 window_size, Vec2 canvas_size);
    Vec2 to_canvas(Vec2 window_point) const { return (window_point - viewport.position) / scale; }
    Vec2 to_window(Vec2 canvas_point) const { return canvas_point * scale + viewport.position; }
};

}  // namespace engine
