/*
 * Holds a colour and derives new ones from it; darker and lighter are mixes whose target carries
 * this colour's own alpha, so opacity is unchanged by them.
 */
#pragma once
// A straight-alpha colour of the generator's images, components 0..1.
#include <algorithm>

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    Rgba mix(const Rgba& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Rgba darker(float t) const { return mix({0.08f, 0.07f, 0.12f, a}, t); }
    Rgba lighter(float t) const { return mix({1, 1, 1, a}, t); }
    Rgba with_alpha(float alpha) const { return {r, g, b, std::clamp(alpha, 0.0f, 1.0f)}; }
};

}  // namespace assetgen
