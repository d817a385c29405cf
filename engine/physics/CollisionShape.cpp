/*
 * Lists a shape with its owner while it is in the tree, and turns its kind, sizes and transform
 * into a ConvexShape in world space. The tree signals drive attach() and detach(), which edit the
 * parent's shapes_ directly. world_shape() keeps its last result and rebuilds it only when an
 * input differs.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>

#include "engine/core/NodeCast.h"
#include "engine/physics/CollisionObject.h"

namespace engine {

ENGINE_REGISTER(CollisionShape) {
    cls.property("shape", &CollisionShape::kind_name, &CollisionShape::set_kind_name);
    cls.property("extents", &CollisionShape::extents);
    cls.property("radius", &CollisionShape::radius);
    cls.property("height", &CollisionShape::height);
    cls.property("disabled", &CollisionShape::disabled);
}

CollisionShape::CollisionShape() {
    tree_entered.connect(nullptr, [this] { attach(); });
    tree_exiting.connect(nullptr, [this] { detach(); });
}

CollisionShape::CollisionShape(std::string name) : CollisionShape() {
    set_name(std::move(name));
}

std::string CollisionShape::kind_name() const {
    switch (kind) {
        case Kind::Circle:
            return "circle";
        case Kind::Capsule:
            return "capsule";
        default:
            return "rectangle";
    }
}

void CollisionShape::set_kind_name(const std::string& name) {
    // Cleared first, so a valid name also removes the error left by an earlier unknown one.
    unknown_kind_.clear();
    if (name == "rectangle") {
        kind = Kind::Rectangle;
    } else if (name == "circle") {
        kind = Kind::Circle;
    } else if (name == "capsule") {
        kind = Kind::Capsule;
    } else {
        // kind keeps its previous value; the name is held for validate() to report.
        unknown_kind_ = name;
    }
}

ConvexShape CollisionShape::world_shape() const {
    const CanvasItem* up = parent_item();
    return world_shape(up ? up->global_transform() : Transform2D{});
}

ConvexShape CollisionShape::world_shape(const Transform2D& owner_global) const {
    // Every input of the geometry must be listed here, in the order Made declares them; one left
    // out would let a stale shape be returned after it changes. disabled does not alter the
    // geometry.
    const Made now{owner_global, position(), scale(), extents, rotation(), radius, height, kind};
    // has_shape_ covers the first call, when made_ holds defaults that no shape was built from.
    if (has_shape_ && now == made_) return shape_;
    // The local transform applies first, then the owner's.
    const Transform2D xf = owner_global * local_transform();
    switch (kind) {
        case Kind::Circle:
            shape_ = ConvexShape::circle(xf, radius);
            break;
        case Kind::Capsule:
            shape_ = ConvexShape::capsule(xf, radius, height);
            break;
        default:
            shape_ = ConvexShape::rectangle(xf, extents);
    }
    made_ = now;
    has_shape_ = true;
    return shape_;
}

void CollisionShape::attach() {
    // Under any other kind of parent owner_ stays null and the shape joins no list.
    owner_ = node_cast<CollisionObject>(parent());
    if (owner_) owner_->shapes_.push_back(this);
}

void CollisionShape::detach() {
    if (owner_) std::erase(owner_->shapes_, this);
    owner_ = nullptr;
}

void CollisionShape::validate(std::vector<std::string>& errors) const {
    if (!unknown_kind_.empty())
        errors.push_back(path() + ": unknown shape '" + unknown_kind_ +
                         "' (rectangle, circle or capsule)");
    // Asks parent() rather than owner_, which is set only on entering the tree.
    if (!node_cast<CollisionObject>(parent()))
        errors.push_back(path() + ": a collision shape must be the child of an area or a body");
}

}  // namespace engine
