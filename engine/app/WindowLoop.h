#pragma once
// The windowed run: SDL events routed to the tree, one tick per 1/60 s of
// real time (a stall is not caught up beyond a few ticks), a frame drawn
// after the ticks, vertical sync and the frame rate exchanged through
// DisplayService.
#include <functional>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/core/SceneTree.h"

namespace engine {

// Returns the process exit code: 1, with a message, when no window opens.
// `after_first_frame` runs once the first frame is on screen: what may keep
// the player waiting (opening the sound device) waits until then. `idle` is
// work that can wait too: from the second frame on, each frame gives it a
// slice of a few milliseconds (one call at least) until it returns false.
int run_window(SceneTree& tree, const AppOptions& options, const std::string& title,
               const std::function<void()>& after_first_frame = {},
               const std::function<bool()>& idle = {});

}  // namespace engine
