#pragma once
// Turns SDL's window events into the tree's input events. The left mouse
// button is finger 0; SDL finger events become fingers too, each given the
// lowest index free while it is down. Positions are canvas coordinates,
// letterbox bars taken off. Keys and typed text go to the key map's router.
#include <map>

#include <SDL_events.h>

#include "engine/input/KeyRouter.h"
#include "engine/input/TouchFeed.h"
#include "engine/math/Vec2.h"

namespace engine {

class SceneTree;

class SdlEventRouter final {
public:
    explicit SdlEventRouter(SceneTree& tree) : feed_(tree), keys_(tree) {}

    // `window_size` in window coordinates (those of mouse events). False when the window asks to
    // close.
    bool route(const SDL_Event& event, Vec2 window_size);

private:
    int claim_finger() const;

    TouchFeed feed_;
    KeyRouter keys_;
    std::map<SDL_FingerID, int> touch_fingers_;
    bool mouse_down_ = false;
};

}  // namespace engine
