#include "engine/physics/ConvexShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float radius_scale(const Transform2D& xf) {
    return std::max(xf.x.length(), xf.y.length());
}

struct Interval {
    float lo, hi;
};

Interval project(const ConvexShape& s, Vec2 axis) {
    float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
    for (int i = 0; i < s.count; ++i) {
        float d = s.points[i].dot(axis);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {lo - s.radius, hi + s.radius};
}

// Calls f(axis) for every axis that can separate the two shapes: the edge
// normals of both, and, where one is round, the lines between their points
// (the closest features of a rounded shape are points).
template <class F>
bool for_each_axis(const ConvexShape& a, const ConvexShape& b, F f) {
    auto edges = [&](const ConvexShape& s) {
        // A point has no edge, a segment one; four points are a transformed
        // rectangle, a parallelogram, whose opposite edges share a normal.
        int n = s.count / 2;
        for (int i = 0; i < n; ++i) {
            Vec2 e = s.points[(i + 1) % s.count] - s.points[i];
            Vec2 axis = Vec2{-e.y, e.x}.normalized();
            if (axis.length_squared() > 0.0f && !f(axis)) return false;
        }
        return true;
    };
    if (!edges(a) || !edges(b)) return false;
    if (a.radius > 0.0f || b.radius > 0.0f) {
        for (int i = 0; i < a.count; ++i) {
            for (int j = 0; j < b.count; ++j) {
                Vec2 axis = (b.points[j] - a.points[i]).normalized();
                if (axis.length_squared() > 0.0f && !f(axis)) return false;
            }
        }
    }
    return true;
}

}  // namespace

ConvexShape ConvexShape::rectangle(const Transform2D& xf, Vec2 extents) {
    ConvexShape s;
    s.count = 4;
    s.points = {xf.xform({-extents.x, -extents.y}), xf.xform({extents.x, -extents.y}),
                xf.xform({extents.x, extents.y}), xf.xform({-extents.x, extents.y})};
    s.axis_aligned = xf.x.y == 0.0f && xf.y.x == 0.0f;
    s.finish();
    return s;
}

ConvexShape ConvexShape::circle(const Transform2D& xf, float radius) {
    ConvexShape s;
    s.count = 1;
    s.points[0] = xf.origin;
    s.radius = radius * radius_scale(xf);
    s.finish();
    return s;
}

ConvexShape ConvexShape::capsule(const Transform2D& xf, float radius, float height) {
    float half = std::max(0.0f, height * 0.5f - radius);
    ConvexShape s;
    s.count = 2;
    s.points[0] = xf.xform({0.0f, -half});
    s.points[1] = xf.xform({0.0f, half});
    s.radius = radius * radius_scale(xf);
    s.finish();
    return s;
}

void ConvexShape::finish() {
    min = max = points[0];
    for (int i = 1; i < count; ++i) {
        min = {std::min(min.x, points[i].x), std::min(min.y, points[i].y)};
        max = {std::max(max.x, points[i].x), std::max(max.y, points[i].y)};
    }
    min -= Vec2{radius, radius};
    max += Vec2{radius, radius};
}

bool ConvexShape::overlaps(const ConvexShape& other) const {
    if (max.x <= other.min.x || other.max.x <= min.x || max.y <= other.min.y ||
        other.max.y <= min.y)
        return false;
    if (axis_aligned && other.axis_aligned) return true;
    return for_each_axis(*this, other, [&](Vec2 axis) {
        Interval p = project(*this, axis), q = project(other, axis);
        return p.hi > q.lo && q.hi > p.lo;
    });
}

std::optional<Vec2> ConvexShape::separation_from(const ConvexShape& other) const {
    if (max.x <= other.min.x || other.max.x <= min.x || max.y <= other.min.y ||
        other.max.y <= min.y)
        return std::nullopt;
    float best = std::numeric_limits<float>::max();
    Vec2 push;
    bool apart = !for_each_axis(*this, other, [&](Vec2 axis) {
        Interval p = project(*this, axis), q = project(other, axis);
        float forward = q.hi - p.lo;   // moving this shape along +axis
        float backward = p.hi - q.lo;  // moving it along -axis
        if (forward <= 0.0f || backward <= 0.0f) return false;
        if (forward < best) {
            best = forward;
            push = axis * forward;
        }
        if (backward < best) {
            best = backward;
            push = axis * -backward;
        }
        return true;
    });
    if (apart) return std::nullopt;
    // Two circles on one centre have no axis: any way out will do.
    if (best == std::numeric_limits<float>::max()) return Vec2{0.0f, -(radius + other.radius)};
    return push;
}

}  // namespace engine
