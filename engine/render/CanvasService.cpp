/*
 * Runs the per-tick upkeep and works out the view of the default canvas. Items, cameras and
 * notifiers are held as plain pointers in three lists; removal blanks a slot and after_physics
 * compacts the list once its walk is over, so indexes hold while callbacks add or remove. The
 * current camera, when there is one, decides view_rect, from which view_transform follows.
 */
#include "engine/render/CanvasService.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityNotifier.h"

namespace engine {

// Removal may happen while a list is walked (a finished signal frees a
// sibling at once): the slot is blanked and compacted after the walk.
template <class T>
void CanvasService::erase(std::vector<T*>& list, T* item) {
    std::replace(list.begin(), list.end(), item, static_cast<T*>(nullptr));
}

void CanvasService::remove_ticking(Ticking* item) {
    erase(ticking_, item);
}

void CanvasService::remove_camera(Camera* camera) {
    erase(cameras_, camera);
    if (current_ == camera) current_ = nullptr;
}

void CanvasService::remove_notifier(VisibilityNotifier* n) {
    erase(notifiers_, n);
}

void CanvasService::set_current_camera(Camera* camera) {
    if (current_ == camera) return;
    Camera* previous = current_;
    // Switched before the previous camera is told, so its current_changed already sees the new one
    // in place.
    current_ = camera;
    if (previous) previous->current_changed(false);
}

Rect2 CanvasService::view_rect() const {
    return current_ ? current_->view_rect()
                    : Rect2(0.0f, 0.0f, Renderer::kCanvasWidth, Renderer::kCanvasHeight);
}

Transform2D CanvasService::view_transform() const {
    const Rect2 view = view_rect();
    const Vec2 k{Renderer::kCanvasWidth / view.size.x, Renderer::kCanvasHeight / view.size.y};
    // Maps a world point p to (p - view.position) * k: with a view half the canvas wide and
    // starting at x = 100, k.x is 2 and world x 110 lands at 20.
    return {Vec2{k.x, 0.0f}, Vec2{0.0f, k.y}, -view.position * k};
}

void CanvasService::after_physics(SceneTree&) {
    const double delta = SceneTree::kTickSeconds;
    auto walk = [](auto& list, auto&& fn) {
        const size_t count = list.size();  // items added meanwhile start next tick
        for (size_t i = 0; i < count; ++i)
            if (list[i]) fn(list[i]);
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    };
    walk(ticking_, [delta](Ticking* t) { t->advance(delta); });
    walk(cameras_, [delta](Camera* c) { c->advance(delta); });
    // Read after the cameras have advanced, so notifiers are tested against this tick's view.
    const Rect2 view = view_rect();
    walk(notifiers_, [&view](VisibilityNotifier* n) { n->update(view); });
}

}  // namespace engine
