#pragma once
// Turns SDL's window events into the tree's input events. The left mouse
// button is finger 0; SDL finger events become fingers too, each given the
// lowest index free while it is down. Positions are canvas coordinates,
// letterbox bars taken off. Key maps and text input hook in here as well.
#include <map>

#include <SDL_events.h>

#include "engine/core/InputEvent.h"
#include "engine/math/Vec2.h"

namespace engine {

class SceneTree;

class SdlEventRouter final {
public:
    // `window_size` in window coordinates (those of mouse events). False when the window asks to close.
    bool route(const SDL_Event& event, SceneTree& tree, Vec2 window_size);

private:
    int claim_finger();
    void touch(SceneTree& tree, InputEvent::Kind kind, int finger, Vec2 canvas);

    std::map<SDL_FingerID, int> touch_fingers_;
    std::map<int, Vec2> last_position_;  // fingers down, and where they were last
    bool mouse_down_ = false;
};

}  // namespace engine
