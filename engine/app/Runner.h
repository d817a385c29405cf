#pragma once
// Runs a booted tree without a window: ticks as fast as they go, or ticks
// and then one frame drawn offscreen to a PNG. The window loop is WindowLoop.h.
#include "engine/app/AppOptions.h"
#include "engine/core/SceneTree.h"

namespace engine {

// Each returns the process exit code.
int run_headless(SceneTree& tree, const AppOptions& options);
// Runs the --ticks ticks (none if not given), then writes the canvas to the
// --screenshot file. Needs no display.
int run_screenshot(SceneTree& tree, const AppOptions& options);

}  // namespace engine
