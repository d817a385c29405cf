#pragma once
// Something the physics world knows: an area or a body, with the collision
// shapes among its children and layer and mask bits. An area notices another
// object when its mask shares a bit with the other's layer; by default every
// object is on layer 1 and looks at layer 1, so everything meets.
#include <cstdint>
#include <vector>

#include "engine/render/Node2D.h"

namespace engine {

class CollisionShape;
class PhysicsWorld;

class CollisionObject : public Node2D {
    ENGINE_CLASS(CollisionObject, Node2D)
public:
    uint32_t collision_layer = 1;
    uint32_t collision_mask = 1;

    // The enabled and disabled shapes that are this node's children, in tree order.
    const std::vector<CollisionShape*>& shapes() const { return shapes_; }
    virtual bool is_area() const { return false; }
    // Whether kinematic bodies slide along it: fixed for a class (asked as it joins the world).
    virtual bool blocks_motion() const { return false; }
    uint32_t physics_id() const { return id_; }

protected:
    // Registration follows the tree signals, so scripts may override the
    // lifecycle hooks freely.
    CollisionObject();
    explicit CollisionObject(std::string name);
    PhysicsWorld* world() const { return world_; }

private:
    friend class CollisionShape;
    friend class PhysicsWorld;
    void join_world();
    void leave_world();

    std::vector<CollisionShape*> shapes_;
    PhysicsWorld* world_ = nullptr;
    uint32_t id_ = 0;
};

template <>
struct NodeKindOf<CollisionObject> {
    static constexpr uint32_t value = NodeKind::kCollisionObject;
};

}  // namespace engine
