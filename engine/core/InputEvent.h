#pragma once
// One input event as the scene sees it. Touches are in canvas coordinates
// (640 x 360); a desktop mouse and the key map arrive as ordinary fingers.
#include <string>

#include "engine/math/Vec2.h"

namespace engine {

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, Text, TextBackspace, TextSubmit };

    Kind kind = Kind::TouchDown;
    int finger = 0;
    Vec2 position;
    Vec2 relative;     // for TouchMove: the move since the finger's last event
    std::string text;  // for Text: UTF-8 typed text

    bool is_touch() const {
        return kind == Kind::TouchDown || kind == Kind::TouchMove || kind == Kind::TouchUp;
    }
};

}  // namespace engine
