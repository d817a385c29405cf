#pragma once
// Turns the desktop keyboard into what the game understands: virtual fingers
// by the key map (the game only ever sees touches), held input actions, and
// typed text for a one-line field. The window loop hands it every SDL event.
// While SDL's text input is on (a text field has focus) keys type instead of
// touching.
#include <SDL_events.h>

#include "engine/core/SceneTree.h"
#include "engine/input/KeyMap.h"
#include "engine/input/TouchFeed.h"

namespace engine {

class KeyRouter final {
public:
    static constexpr int kJoystickFinger = 100;
    // Button keys use the fingers after the joystick's, in the key map's order.
    static constexpr int kFirstButtonFinger = 101;

    explicit KeyRouter(SceneTree& tree, KeyMap map = KeyMap::load_default());

    // True when the event was a key or text event (used or not).
    bool handle(const SDL_Event& event);
    // A key going down or up, outside text input; repeats are the caller's to drop.
    void key(SDL_Scancode key, bool down);
    void text(const char* utf8);

private:
    void text_key(SDL_Scancode key);
    void update_joystick();

    SceneTree& tree_;
    KeyMap map_;
    TouchFeed feed_;
    std::vector<bool> direction_held_;
    std::vector<bool> button_held_;
    Vec2 stick_at_;
};

}  // namespace engine
