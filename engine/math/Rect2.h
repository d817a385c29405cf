/*
 * Stores a corner and a size, and derives the far corner from them for the point and overlap
 * tests. The left and top edges belong to the rectangle, the right and bottom ones do not, so
 * rectangles that merely touch do not intersect.
 */
#pragma once
// An axis-aligned rectangle: position of the top-left corner and size.
#include "engine/math/Vec2.h"

namespace engine {

struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}
    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    // For {0, 0, 10, 10} the point (0, 0) is inside and (10, 5) is not; a rectangle of zero size
    // holds no point.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    // The common part; an empty rectangle (zero size) where they do not meet.
    constexpr Rect2 intersection(const Rect2& o) const {
        // The larger near edges and the smaller far edges bound the overlap: {0, 0, 10, 10} with
        // {6, 4, 10, 10} gives position (6, 4) and size (4, 6).
        const float x0 = position.x > o.position.x ? position.x : o.position.x;
        const float y0 = position.y > o.position.y ? position.y : o.position.y;
        const float x1 = end().x < o.end().x ? end().x : o.end().x;
        const float y1 = end().y < o.end().y ? end().y : o.end().y;
        if (x1 <= x0 || y1 <= y0) return {Vec2{x0, y0}, Vec2{}};
        return {Vec2{x0, y0}, Vec2{x1 - x0, y1 - y0}};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace engine
