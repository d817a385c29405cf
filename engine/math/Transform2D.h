#pragma once
// A 2D affine transform (columns x, y and origin), as canvas items and areas use it.
#include <cmath>

#include "engine/math/Rect2.h"
#include "engine/math/Vec2.h"

namespace engine {

struct Transform2D {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin;

    constexpr Transform2D() = default;
    constexpr Transform2D(Vec2 x_, Vec2 y_, Vec2 o) : x(x_), y(y_), origin(o) {}

    // Scale, then rotate, then translate: the order a node's own fields apply in.
    static Transform2D from_parts(Vec2 position, float rotation, Vec2 scale) {
        // Most nodes never turn: no sine or cosine for them.
        if (rotation == 0.0f) return {Vec2{scale.x, 0.0f}, Vec2{0.0f, scale.y}, position};
        float c = std::cos(rotation), s = std::sin(rotation);
        return {Vec2{c * scale.x, s * scale.x}, Vec2{-s * scale.y, c * scale.y}, position};
    }

    constexpr Vec2 xform(Vec2 v) const {
        return {x.x * v.x + y.x * v.y + origin.x, x.y * v.x + y.y * v.y + origin.y};
    }
    constexpr Vec2 basis_xform(Vec2 v) const {
        return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y};
    }
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    constexpr float determinant() const { return x.x * y.y - x.y * y.x; }
    Transform2D affine_inverse() const {
        float det = determinant();
        float idet = det != 0.0f ? 1.0f / det : 0.0f;
        Transform2D inv{Vec2{y.y * idet, -x.y * idet}, Vec2{-y.x * idet, x.x * idet}, Vec2{}};
        inv.origin = -inv.basis_xform(origin);
        return inv;
    }
    // The axis-aligned box that a transformed rectangle covers.
    constexpr Rect2 xform_bounds(const Rect2& r) const {
        const Vec2 a = r.position, b = r.end();
        const Vec2 corners[4] = {xform(a), xform({b.x, a.y}), xform(b), xform({a.x, b.y})};
        Vec2 lo = corners[0], hi = corners[0];
        for (const Vec2& c : corners) {
            lo = {c.x < lo.x ? c.x : lo.x, c.y < lo.y ? c.y : lo.y};
            hi = {c.x > hi.x ? c.x : hi.x, c.y > hi.y ? c.y : hi.y};
        }
        return {lo, hi - lo};
    }
    float rotation() const { return std::atan2(x.y, x.x); }
    Vec2 scale() const {
        float sign = determinant() < 0.0f ? -1.0f : 1.0f;
        return {x.length() * sign, y.length()};
    }
    constexpr bool operator==(const Transform2D&) const = default;
};

}  // namespace engine
