/*
 * Exposes the node's transform and converts its derived forms, degrees and global position, to the
 * stored radians and local position. Both conversions end in the ordinary setters, which report
 * the change.
 */
#include "engine/render/Node2D.h"

#include <numbers>

namespace engine {

ENGINE_REGISTER(Node2D) {
    cls.property("position", &Node2D::position, &Node2D::set_position);
    cls.property("rotation", &Node2D::rotation, &Node2D::set_rotation);
    cls.property("rotation_degrees", &Node2D::rotation_degrees, &Node2D::set_rotation_degrees);
    cls.property("scale", &Node2D::scale, &Node2D::set_scale);
    cls.property("global_position", &Node2D::global_position, &Node2D::set_global_position);
    cls.property("y_sort_enabled", &Node2D::y_sort_enabled);
}

float Node2D::rotation_degrees() const {
    return rotation_ * 180.0f / std::numbers::pi_v<float>;
}

void Node2D::set_rotation_degrees(float degrees) {
    set_rotation(degrees * std::numbers::pi_v<float> / 180.0f);
}

void Node2D::set_global_position(Vec2 p) {
    // position_ is relative to the parent, so the canvas point is converted before it is stored.
    set_position(child_space_point(parent(), p));
}

}  // namespace engine
