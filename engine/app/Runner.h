#pragma once
// Runs a booted tree: the window loop or, headless, ticks as fast as they go.
#include "engine/app/AppOptions.h"
#include "engine/core/SceneTree.h"

namespace engine {

// Returns the process exit code.
int run_headless(SceneTree& tree, const AppOptions& options);

}  // namespace engine
