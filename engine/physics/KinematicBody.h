#pragma once
// A body moved by its script: by setting its position directly, or by
// move_and_slide, which stops at static bodies on its mask's layers and slides
// along them. A base: the player's and the enemies' scripts extend it.
#include <vector>

#include "engine/physics/CollisionObject.h"
#include "engine/physics/ConvexShape.h"

namespace engine {

class KinematicBody : public CollisionObject {
    ENGINE_CLASS(KinematicBody, CollisionObject)
public:
    KinematicBody() = default;
    explicit KinematicBody(std::string name) : CollisionObject(std::move(name)) {}

    // Moves by velocity (px/s) for one tick. Returns the velocity left after
    // sliding: what pushed into a wall is taken off.
    Vec2 move_and_slide(Vec2 velocity);
    // Goes from where it stands towards `target` (a point a keyed move or a
    // teleport chose), stopping and sliding at walls as a walk does; with
    // nothing in the way it lands on the point exactly.
    void slide_to(Vec2 target);

private:
    // Slides by `motion`; `velocity` loses what pushed into a wall. Whether a
    // wall was met.
    bool slide(Vec2 motion, Vec2& velocity);

    std::vector<ConvexShape> walls_, own_;
};

}  // namespace engine
