#pragma once
// The desktop's stand-in for a second hand: keys that drive virtual fingers.
//   data/keymap.json
//   { "joystick": { "anchor": [X, Y], "reach": R,
//                   "keys": { "W": "up", "Left": "left", ... } },
//     "buttons":  { "J": [X, Y], ... } }
// A joystick key puts a finger down at the anchor and drags it R pixels
// toward the held directions; a button key puts a finger down on its point.
// Keys are SDL scancode names; points are canvas coordinates.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_scancode.h>

#include "engine/math/Vec2.h"

namespace engine {

struct KeyMap {
    static constexpr const char* kDataFile = "data/keymap.json";

    struct DirectionKey {
        SDL_Scancode key;
        Vec2 direction;  // a unit step: up is (0, -1)
    };
    struct ButtonKey {
        SDL_Scancode key;
        Vec2 point;
    };

    Vec2 joystick_anchor;
    float joystick_reach = 0.0f;
    std::vector<DirectionKey> directions;
    std::vector<ButtonKey> buttons;

    // Null (and `error` set) when the text is malformed.
    static std::optional<KeyMap> parse(std::string_view json_text, std::string& error);
    // The data file of the asset roots; an empty map when it is missing or broken.
    static KeyMap load_default();
};

}  // namespace engine
