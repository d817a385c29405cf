#pragma once
// Pushes touches into a tree as a finger would make them: it remembers where
// each finger last was, so a move carries its relative motion. Used by every
// source that is not a real screen (key map, replay, test harness).
#include <map>
#include <set>

#include "engine/core/SceneTree.h"

namespace engine {

class TouchFeed final {
public:
    explicit TouchFeed(SceneTree& tree);

    void down(int finger, Vec2 at);
    void move(int finger, Vec2 to);
    void up(int finger, Vec2 at);
    void up(int finger) { up(finger, last_.count(finger) ? last_.at(finger) : Vec2{}); }
    bool is_down(int finger) const { return held_.count(finger) != 0; }

private:
    void push(InputEvent::Kind kind, int finger, Vec2 at);

    SceneTree& tree_;
    std::map<int, Vec2> last_;
    std::set<int> held_;
};

}  // namespace engine
