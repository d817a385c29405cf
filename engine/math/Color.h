#pragma once
// An RGBA colour with factors where 1 is full; factors above 1 are allowed
// (tints saturate when drawn).

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    constexpr Color lerp(const Color& to, float t) const { return *this + (to - *this) * t; }

    // 0xRRGGBB or 0xRRGGBBAA when has_alpha.
    static constexpr Color hex(unsigned v, bool has_alpha = false) {
        if (!has_alpha) v = (v << 8) | 0xffu;
        return {float((v >> 24) & 0xff) / 255.0f, float((v >> 16) & 0xff) / 255.0f,
                float((v >> 8) & 0xff) / 255.0f, float(v & 0xff) / 255.0f};
    }
};

}  // namespace engine
