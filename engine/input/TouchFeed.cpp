/*
 * Builds touch events for a tree, with every down, move and up going through push(), which keeps
 * each finger's last position to work out relative motion.
 */
#include "engine/input/TouchFeed.h"

#include "engine/input/Touches.h"

namespace engine {

TouchFeed::TouchFeed(SceneTree& tree) : tree_(tree) {
    // Finger state must exist before the first touch it should see.
    Touches::of(tree);
}

void TouchFeed::push(InputEvent::Kind kind, int finger, Vec2 at) {
    InputEvent e;
    e.kind = kind;
    e.finger = finger;
    e.position = at;
    auto it = last_.find(finger);
    // Uses the old position before it is overwritten below: a move from (10, 10) to (13, 14)
    // carries (3, 4).
    e.relative =
        kind == InputEvent::Kind::TouchMove && it != last_.end() ? at - it->second : Vec2{};
    last_[finger] = at;
    tree_.push_input(e);
}

void TouchFeed::down(int finger, Vec2 at) {
    held_.insert(finger);
    push(InputEvent::Kind::TouchDown, finger, at);
}

void TouchFeed::move(int finger, Vec2 to) {
    push(InputEvent::Kind::TouchMove, finger, to);
}

void TouchFeed::up(int finger, Vec2 at) {
    held_.erase(finger);
    push(InputEvent::Kind::TouchUp, finger, at);
}

}  // namespace engine
