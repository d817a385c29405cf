/*
 * Registers with the CanvasService while in the tree and turns the view passed to update into
 * enter and exit signals. Only a change against on_screen_ emits, so a steady state is silent.
 */
#include "engine/render/VisibilityNotifier.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasService.h"
#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER(VisibilityNotifier) {
    cls.property("rect", &VisibilityNotifier::rect);
    cls.method("is_on_screen", &VisibilityNotifier::is_on_screen);
    cls.signal("screen_entered", &VisibilityNotifier::screen_entered);
    cls.signal("screen_exited", &VisibilityNotifier::screen_exited);
}

VisibilityNotifier::VisibilityNotifier() {
    tree_entered.connect(this, [this] { tree()->service<CanvasService>().add_notifier(this); });
    // Done on exiting, while tree() is still needed to reach the service. The flag is reset
    // without screen_exited, so coming back into view after re-entry raises screen_entered again.
    tree_exiting.connect(this, [this] {
        tree()->service<CanvasService>().remove_notifier(this);
        on_screen_ = false;
    });
}

void VisibilityNotifier::update(const Rect2& world_view) {
    Transform2D xform = global_transform();
    Rect2 view = world_view;
    if (const CanvasLayer* layer = CanvasLayer::enclosing(this)) {
        // Inside a layer the rectangle is taken on to canvas coordinates, so it must be compared
        // with the canvas, not the world view.
        xform = layer->transform() * xform;
        view = Rect2(0.0f, 0.0f, Renderer::kCanvasWidth, Renderer::kCanvasHeight);
    }
    const bool now = xform.xform_bounds(rect).intersects(view);
    if (now == on_screen_) return;
    // Stored before emitting, so a handler that asks is_on_screen gets the new state.
    on_screen_ = now;
    if (now)
        screen_entered.emit();
    else
        screen_exited.emit();
}

}  // namespace engine
