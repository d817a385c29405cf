#pragma once
// The canvas's per-tick upkeep, run after every physics_process of the tick
// so it is as deterministic as the tick itself: first the items that move on
// by themselves (particles, animated sprites), then the cameras (smoothing),
// then the visibility notifiers against the current camera's view.
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/TreeService.h"
#include "engine/math/Rect2.h"
#include "engine/math/Transform2D.h"

namespace engine {

class Camera;
class Node;
class VisibilityNotifier;

class CanvasService final : public TreeService {
public:
    // An item that advances once per tick by itself.
    class Ticking {
    public:
        virtual ~Ticking() = default;
        virtual void advance(double delta) = 0;
    };

    void add_ticking(Ticking* item) { ticking_.push_back(item); }
    void remove_ticking(Ticking* item);
    void add_camera(Camera* camera) { cameras_.push_back(camera); }
    void remove_camera(Camera* camera);
    void add_notifier(VisibilityNotifier* n) { notifiers_.push_back(n); }
    void remove_notifier(VisibilityNotifier* n);

    // The camera the default canvas is seen through; null: none, the canvas as it is.
    Camera* current_camera() const { return current_; }
    void set_current_camera(Camera* camera);
    // The part of the world the default canvas shows, and world-to-canvas.
    Rect2 view_rect() const;
    Transform2D view_transform() const;

    void after_physics(SceneTree& tree) override;

private:
    template <class T>
    static void erase(std::vector<T*>& list, T* item);

    std::vector<Ticking*> ticking_;
    std::vector<Camera*> cameras_;
    std::vector<VisibilityNotifier*> notifiers_;
    Camera* current_ = nullptr;
};

}  // namespace engine
