#include "engine/input/KeyRouter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/InputActions.h"

namespace engine {

KeyRouter::KeyRouter(SceneTree& tree, KeyMap map)
    : tree_(tree),
      map_(std::move(map)),
      feed_(tree),
      direction_held_(map_.directions.size(), false),
      button_held_(map_.buttons.size(), false) {
    // SDL types into every window by default; typing starts only when a text
    // field asks for it, so the keys drive fingers until then.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool KeyRouter::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            if (down && event.key.repeat) return true;
            // A key let go always lets go, even if typing started while it was held.
            if (down && SDL_IsTextInputActive()) {
                text_key(event.key.keysym.scancode);
            } else {
                key(event.key.keysym.scancode, down);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            text(event.text.text);
            return true;
        default:
            return false;
    }
}

void KeyRouter::key(SDL_Scancode key, bool down) {
    if (down) {
        InputActions::of(tree_).key_down(key);
    } else {
        InputActions::of(tree_).key_up(key);
    }
    bool stick_changed = false;
    for (size_t i = 0; i < map_.directions.size(); ++i) {
        if (map_.directions[i].key != key || direction_held_[i] == down) continue;
        direction_held_[i] = down;
        stick_changed = true;
    }
    if (stick_changed) update_joystick();
    for (size_t i = 0; i < map_.buttons.size(); ++i) {
        if (map_.buttons[i].key != key || button_held_[i] == down) continue;
        button_held_[i] = down;
        const int finger = kFirstButtonFinger + int(i);
        if (down) {
            feed_.down(finger, map_.buttons[i].point);
        } else {
            feed_.up(finger, map_.buttons[i].point);
        }
    }
}

void KeyRouter::update_joystick() {
    // Two keys for one way (W and Up) push no further than one.
    std::vector<Vec2> ways;
    for (size_t i = 0; i < map_.directions.size(); ++i)
        if (direction_held_[i] &&
            std::find(ways.begin(), ways.end(), map_.directions[i].direction) == ways.end())
            ways.push_back(map_.directions[i].direction);
    const bool any = !ways.empty();
    Vec2 sum;
    for (Vec2 w : ways) sum += w;
    if (!any) {
        if (feed_.is_down(kJoystickFinger)) feed_.up(kJoystickFinger, stick_at_);
        return;
    }
    if (!feed_.is_down(kJoystickFinger)) {
        stick_at_ = map_.joystick_anchor;
        feed_.down(kJoystickFinger, stick_at_);
    }
    // Opposite keys cancel: the finger rests on the anchor while they are held.
    Vec2 target = map_.joystick_anchor + sum.normalized() * map_.joystick_reach;
    if (target == stick_at_) return;
    stick_at_ = target;
    feed_.move(kJoystickFinger, target);
}

void KeyRouter::text_key(SDL_Scancode key) {
    InputEvent e;
    if (key == SDL_SCANCODE_BACKSPACE) {
        e.kind = InputEvent::Kind::TextBackspace;
    } else if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) {
        e.kind = InputEvent::Kind::TextSubmit;
    } else {
        return;
    }
    tree_.push_input(e);
}

void KeyRouter::text(const char* utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = utf8;
    tree_.push_input(e);
}

}  // namespace engine
