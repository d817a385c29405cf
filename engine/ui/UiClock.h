#pragma once
// Milliseconds since the program started, as screens time their gestures
// (a flick's speed). Counted in ticks, never from the wall clock, so a
// gesture replays the same however fast the frames come.
#include <cstdint>

namespace engine {

class SceneTree;

class UiClock final {
public:
    static int64_t msec(const SceneTree& tree);
};

}  // namespace engine
