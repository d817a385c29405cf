/*
 * Ties membership in the physics world to time in the tree: the constructor connects the tree
 * signals to join_world and leave_world, and world_ is set only between the two.
 */
#include "engine/physics/CollisionObject.h"

#include "engine/core/SceneTree.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_REGISTER(CollisionObject) {
    cls.property("collision_layer", &CollisionObject::collision_layer);
    cls.property("collision_mask", &CollisionObject::collision_mask);
}

CollisionObject::CollisionObject() {
    add_kind(NodeKind::kCollisionObject);
    tree_entered.connect(nullptr, [this] { join_world(); });
    tree_exiting.connect(nullptr, [this] { leave_world(); });
}

CollisionObject::CollisionObject(std::string name) : CollisionObject() {
    set_name(std::move(name));
}

void CollisionObject::join_world() {
    world_ = &tree()->service<PhysicsWorld>();
    world_->add(*this);
}

void CollisionObject::leave_world() {
    if (!world_) return;
    PhysicsWorld* w = world_;
    // Cleared before remove() runs, so world() is already null during that call.
    world_ = nullptr;
    w->remove(*this);
}

}  // namespace engine
