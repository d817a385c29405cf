#pragma once
// A per-tree facility that other engine modules attach (the overlap world,
// touch buttons...). The tree runs its hooks at fixed points of the tick.
#include "engine/core/InputEvent.h"

namespace engine {

class SceneTree;

class TreeService {
public:
    virtual ~TreeService() = default;
    // Each input event of the tick, before any node sees it (finger state and the like).
    virtual void input(SceneTree&, const InputEvent&) {}
    // Before the timers of a tick, after its input events.
    virtual void after_input(SceneTree&) {}
    // After every physics_process of the tick: overlap events and the like.
    virtual void after_physics(SceneTree&) {}
};

}  // namespace engine
