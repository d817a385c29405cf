#pragma once
// A body that does not move by itself (a building, a wall): kinematic bodies
// slide along its shapes and areas notice it. A base: scripts may extend it.
#include "engine/physics/CollisionObject.h"

namespace engine {

class StaticBody : public CollisionObject {
    ENGINE_CLASS(StaticBody, CollisionObject)
public:
    StaticBody() = default;
    explicit StaticBody(std::string name) : CollisionObject(std::move(name)) {}

    bool blocks_motion() const override { return true; }
};

}  // namespace engine
