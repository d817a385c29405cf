#pragma once
// A shape placed in canvas space, as overlap tests see it: a convex polygon of
// one to four points grown by a radius. A circle is one point, a capsule its
// two cap centres, a rectangle its four corners.
#include <array>
#include <optional>

#include "engine/math/Transform2D.h"
#include "engine/math/Vec2.h"

namespace engine {

struct ConvexShape {
    std::array<Vec2, 4> points{};
    int count = 0;
    float radius = 0.0f;
    Vec2 min, max;  // bounding box, radius included
    // A rectangle with its edges along the axes (mirrored perhaps, not
    // turned): it fills its bounding box, so two of them overlap exactly when
    // their boxes do.
    bool axis_aligned = false;

    // Local shapes centred on the origin, put through a transform. Round
    // shapes under a non-uniform scale take the larger factor for their radius.
    static ConvexShape rectangle(const Transform2D& xf, Vec2 extents);
    static ConvexShape circle(const Transform2D& xf, float radius);
    // A capsule standing along local y; height counts the caps.
    static ConvexShape capsule(const Transform2D& xf, float radius, float height);

    // Shapes that merely touch do not overlap.
    bool overlaps(const ConvexShape& other) const;
    // The shortest move of this shape that ends an overlap with `other`; none when apart.
    std::optional<Vec2> separation_from(const ConvexShape& other) const;

private:
    void finish();
};

}  // namespace engine
