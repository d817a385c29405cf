/*
 * Turns ticks into milliseconds, multiplying in 64 bits before the division.
 */
#include "engine/ui/UiClock.h"

#include "engine/core/SceneTree.h"

namespace engine {

int64_t UiClock::msec(const SceneTree& tree) {
    return int64_t(tree.ticks()) * 1000 / SceneTree::kTicksPerSecond;
}

}  // namespace engine
