#pragma once
// What the game asks of the display and reads back: the vertical-sync wish
// (the game sets it every tick from its settings; the window loop applies a
// change before the next frame) and the frames drawn in the last second of
// real time, as the window loop measured it (0 without a window), and the
// size of the screen the canvas is shown on (the canvas's own size without one).
#include "engine/core/TreeService.h"
#include "engine/math/Vec2.h"

namespace engine {

class DisplayService final : public TreeService {
public:
    bool vsync_enabled() const { return vsync_; }
    void set_vsync_enabled(bool on) { vsync_ = on; }
    int frames_per_second() const { return fps_; }
    void set_frames_per_second(int fps) { fps_ = fps; }
    Vec2 screen_size() const { return screen_size_; }
    void set_screen_size(Vec2 size) { screen_size_ = size; }

private:
    bool vsync_ = true;
    int fps_ = 0;
    Vec2 screen_size_{640, 360};
};

}  // namespace engine
