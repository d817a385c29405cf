#pragma once
// What the game asks of the display and reads back: the vertical-sync wish
// (the game sets it every tick from its settings; the window loop applies a
// change before the next frame) and the frames drawn in the last second of
// real time, as the window loop measured it (0 without a window).
#include "engine/core/TreeService.h"

namespace engine {

class DisplayService final : public TreeService {
public:
    bool vsync_enabled() const { return vsync_; }
    void set_vsync_enabled(bool on) { vsync_ = on; }
    int frames_per_second() const { return fps_; }
    void set_frames_per_second(int fps) { fps_ = fps; }

private:
    bool vsync_ = true;
    int fps_ = 0;
};

}  // namespace engine
