#pragma once
// How far apart two colours read to the eye: the ratio of their relative
// luminances (sRGB channels linearised), from 1 (the same) to 21 (black on white).
#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

namespace test {

inline float relative_luminance(engine::Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float contrast_ratio(engine::Color a, engine::Color b) {
    const float la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace test
