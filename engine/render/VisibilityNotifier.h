#pragma once
// Tells when its rectangle comes into and goes out of view: checked once per
// tick against what the current camera shows (or the screen, inside a canvas
// layer). It starts out of view, so the first tick in view raises
// screen_entered.
#include "engine/math/Rect2.h"
#include "engine/render/Node2D.h"

namespace engine {

class VisibilityNotifier : public Node2D {
    ENGINE_CLASS(VisibilityNotifier, Node2D)
public:
    VisibilityNotifier();

    Rect2 rect{-10.0f, -10.0f, 20.0f, 20.0f};
    bool is_on_screen() const { return on_screen_; }

    Signal screen_entered;
    Signal screen_exited;

private:
    friend class CanvasService;
    // `world_view` is the part of the world the default canvas shows.
    void update(const Rect2& world_view);

    bool on_screen_ = false;
};

}  // namespace engine
