/*
 * Keeps one map entry per finger that is down, made by its touch down, updated by its moves and
 * erased by its lift.
 */
#include "engine/input/Touches.h"

namespace engine {

void Touches::input(SceneTree& tree, const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::TouchDown:
            // A repeated down for the same finger replaces its entry, so start and tick begin
            // afresh.
            fingers_[event.finger] = Finger{event.position, event.position, tree.ticks()};
            break;
        case InputEvent::Kind::TouchMove:
            // A move never adds a finger: without a down before it, it is dropped.
            if (auto it = fingers_.find(event.finger); it != fingers_.end())
                it->second.position = event.position;
            break;
        case InputEvent::Kind::TouchUp:
            fingers_.erase(event.finger);
            break;
        default:
            break;
    }
}

const Touches::Finger* Touches::finger(int finger) const {
    auto it = fingers_.find(finger);
    return it == fingers_.end() ? nullptr : &it->second;
}

std::vector<int> Touches::down() const {
    std::vector<int> out;
    out.reserve(fingers_.size());
    for (const auto& [index, f] : fingers_) out.push_back(index);
    return out;
}

}  // namespace engine
