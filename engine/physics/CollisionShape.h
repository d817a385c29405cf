#pragma once
// One shape of an area or body, as its direct child: a rectangle, a circle or
// a capsule on this node's own transform (mirrored, rotated, scaled with its
// parents). A disabled shape meets nothing; like every change the overlap
// pass sees, switching it takes effect at the end of the tick.
#include <string>

#include "engine/physics/ConvexShape.h"
#include "engine/render/Node2D.h"

namespace engine {

class CollisionObject;

class CollisionShape final : public Node2D {
    ENGINE_CLASS(CollisionShape, Node2D)
public:
    enum class Kind { Rectangle, Circle, Capsule };

    CollisionShape();
    explicit CollisionShape(std::string name);

    Kind kind = Kind::Rectangle;
    Vec2 extents{10.0f, 10.0f};  // rectangle: half the width and height
    float radius = 10.0f;        // circle, capsule
    float height = 30.0f;        // capsule, along local y, caps included
    bool disabled = false;

    // "rectangle", "circle" or "capsule", as scene files name the kind.
    std::string kind_name() const;
    void set_kind_name(const std::string& name);

    ConvexShape world_shape() const;
    // The same, given its owner's global transform: a body with many shapes
    // (a tile map's walls) walks its chain of parents once, not once a shape.
    ConvexShape world_shape(const Transform2D& owner_global) const;
    CollisionObject* owner_object() const { return owner_; }

    void validate(std::vector<std::string>& errors) const override;

private:
    void attach();
    void detach();

    // What the last world shape was made from, and the shape: most shapes
    // never move against their owner, and most owners stand still, so the
    // inputs are compared instead of put through the transforms again.
    struct Made {
        Transform2D owner_global;
        Vec2 position, scale, extents;
        float rotation = 0.0f, radius = 0.0f, height = 0.0f;
        Kind kind = Kind::Rectangle;
        bool operator==(const Made&) const = default;
    };
    mutable Made made_;
    mutable ConvexShape shape_;
    mutable bool has_shape_ = false;

    CollisionObject* owner_ = nullptr;
    std::string unknown_kind_;
};

}  // namespace engine
