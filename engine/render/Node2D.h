#pragma once
// A canvas item with a position, a rotation and a scale (a negative x scale
// mirrors it and everything under it).
#include "engine/render/CanvasItem.h"

namespace engine {

class Node2D : public CanvasItem {
    ENGINE_CLASS(Node2D, CanvasItem)
public:
    Node2D() { add_kind(NodeKind::kNode2D); }
    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { set_transform_input(position_, p); }
    float rotation() const { return rotation_; }  // radians
    void set_rotation(float radians) { set_transform_input(rotation_, radians); }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { set_transform_input(scale_, s); }
    // Children drawn in order of their y (feet) rather than tree order.
    bool y_sort_enabled = false;

    float rotation_degrees() const;
    void set_rotation_degrees(float degrees);
    Transform2D local_transform() const final {
        return Transform2D::from_parts(position_, rotation_, scale_);
    }

    Vec2 global_position() const { return global_transform().origin; }
    void set_global_position(Vec2 p);
    float global_rotation() const { return global_transform().rotation(); }
    Vec2 global_scale() const { return global_transform().scale(); }
    // A point of this node's space in canvas (global) space and back.
    Vec2 to_global(Vec2 local) const { return global_transform().xform(local); }
    Vec2 to_local(Vec2 global) const { return global_transform().affine_inverse().xform(global); }

private:
    // Behind setters so that the kept global transforms hear of every change.
    Vec2 position_;
    float rotation_ = 0.0f;
    Vec2 scale_{1.0f, 1.0f};
};

template <>
struct NodeKindOf<Node2D> {
    static constexpr uint32_t value = NodeKind::kNode2D;
};

}  // namespace engine
