/*
 * Converts and mixes Variant values for keys and tweens. coerce() brings a value to a wanted kind;
 * linear() and cubic() mix component by component, with split() taking values apart and join()
 * putting them back. Ends of different kinds, or of a kind split() can't take apart, give the
 * first end unchanged. t is not limited to 0..1, so an overshooting ease carries past the ends.
 */
#include "engine/anim/ValueBlend.h"

#include <array>
#include <optional>

namespace engine::blend {

namespace {

// A blendable value taken apart into its components.
struct Parts {
    Variant::Type type;
    int count;
    std::array<double, 4> v;
};

std::optional<Parts> split(const Variant& x) {
    using T = Variant::Type;
    switch (x.type()) {
        // Ints are taken as reals, so an int blends with a real, and two ints give a real: 1 and 2
        // at 0.5 make 1.5.
        case T::Int:
        case T::Real:
            return Parts{T::Real, 1, {x.as_real()}};
        case T::Vec2: {
            Vec2 p = x.as_vec2();
            return Parts{T::Vec2, 2, {p.x, p.y}};
        }
        case T::Vec3: {
            Vec3 p = x.as_vec3();
            return Parts{T::Vec3, 3, {p.x, p.y, p.z}};
        }
        case T::Color: {
            Color c = x.as_color();
            return Parts{T::Color, 4, {c.r, c.g, c.b, c.a}};
        }
        default:
            return std::nullopt;
    }
}

Variant join(const Parts& p) {
    using T = Variant::Type;
    // Components are worked out in double and narrowed to float only here; a plain number keeps
    // its double.
    auto f = [&](int i) { return float(p.v[i]); };
    switch (p.type) {
        case T::Vec2:
            return Vec2{f(0), f(1)};
        case T::Vec3:
            return Vec3{f(0), f(1), f(2)};
        case T::Color:
            return Color{f(0), f(1), f(2), f(3)};
        default:
            return p.v[0];
    }
}

// Gives p1 at t = 0 and p2 at t = 1; the outer points set the slopes there. For 0, 0, 10, 0 at t =
// 0.5 the sum is 0.5 * (5 + 10 - 3.75) = 5.625, a little above the midpoint.
double catmull_rom(double p0, double p1, double p2, double p3, double t) {
    double t2 = t * t, t3 = t2 * t;
    return 0.5 * (2.0 * p1 + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                  (3.0 * p1 - p0 - 3.0 * p2 + p3) * t3);
}

}  // namespace

bool blendable(Variant::Type type) {
    using T = Variant::Type;
    return type == T::Real || type == T::Vec2 || type == T::Vec3 || type == T::Color;
}

Variant coerce(const Variant& value, Variant::Type type) {
    using T = Variant::Type;
    // Nil as the wanted kind means no conversion.
    if (value.type() == type || type == T::Nil) return value;
    // Stays 0 for anything but a list, so the vector and colour cases below hand such values back
    // as they are.
    size_t n = value.is_list() ? value.as_list().size() : 0;
    switch (type) {
        case T::Real:
            return value.is_number() ? Variant(value.as_real()) : value;
        case T::Int:
            return value.is_number() ? Variant(value.as_int()) : value;
        case T::Bool:
            return value.is_number() ? Variant(value.truthy()) : value;
        case T::Vec2:
            return n == 2 ? Variant(value.as_vec2()) : value;
        case T::Vec3:
            return n == 3 ? Variant(value.as_vec3()) : value;
        case T::Color:
            return n == 3 || n == 4 ? Variant(value.as_color()) : value;
        default:
            return value;
    }
}

Variant linear(const Variant& a, const Variant& b, double t) {
    // Playback blends every tick: two values of one common kind are blended
    // in place, with the same arithmetic as taken apart below.
    using T = Variant::Type;
    auto mix = [t](double x, double y) { return x + (y - x) * t; };
    if (a.type() == b.type()) {
        switch (a.type()) {
            case T::Real:
                return mix(a.as_real(), b.as_real());
            case T::Vec2: {
                const Vec2 p = a.as_vec2(), q = b.as_vec2();
                return Vec2{float(mix(p.x, q.x)), float(mix(p.y, q.y))};
            }
            case T::Color: {
                const Color p = a.as_color(), q = b.as_color();
                return Color{float(mix(p.r, q.r)), float(mix(p.g, q.g)), float(mix(p.b, q.b)),
                             float(mix(p.a, q.a))};
            }
            // Vec3, Int and the kinds that don't blend go on to split().
            default:
                break;
        }
    }
    auto pa = split(a), pb = split(b);
    // Holds at a for every t, 1 included: two strings never switch to b here.
    if (!pa || !pb || pa->type != pb->type) return a;
    Parts out = *pa;
    for (int i = 0; i < out.count; ++i) out.v[i] = pa->v[i] + (pb->v[i] - pa->v[i]) * t;
    return join(out);
}

Variant cubic(const Variant& before, const Variant& a, const Variant& b, const Variant& after,
              double t) {
    auto pa = split(a), pb = split(b);
    if (!pa || !pb || pa->type != pb->type) return a;
    // Neighbours of another kind fall back to the segment's own ends.
    auto p0 = split(before), p3 = split(after);
    // With p0 equal to pa, the slope at a becomes half the step to b. The same happens on a
    // track's first segment, where sample() passes a as its own neighbour.
    if (!p0 || p0->type != pa->type) p0 = pa;
    if (!p3 || p3->type != pb->type) p3 = pb;
    Parts out = *pa;
    for (int i = 0; i < out.count; ++i)
        out.v[i] = catmull_rom(p0->v[i], pa->v[i], pb->v[i], p3->v[i], t);
    return join(out);
}

}  // namespace engine::blend
