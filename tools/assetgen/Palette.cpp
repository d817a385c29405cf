/*
 * Resolves a colour name or "#rrggbb" text to an opaque Rgba. The fixed table is searched first,
 * by exact, case-sensitive match, and the hex form is tried after it. Text that fits neither gives
 * an empty optional, which Params::colour turns into a ManifestError.
 */
#include "tools/assetgen/Palette.h"

#include <charconv>
#include <utility>

namespace assetgen {

namespace {
constexpr Rgba hex(unsigned v) {
    return {float((v >> 16) & 0xff) / 255.0f, float((v >> 8) & 0xff) / 255.0f,
            float(v & 0xff) / 255.0f, 1.0f};
}

// Soft, saturated-but-not-loud tones on a dark violet ink.
constexpr std::pair<std::string_view, Rgba> kColours[] = {
    {"ink", hex(0x2a2438)},    {"white", hex(0xf4f1ea)},  {"skin", hex(0xf0c8a0)},
    {"shadow", hex(0x4a4458)}, {"red", hex(0xd9534f)},    {"orange", hex(0xf0904a)},
    {"gold", hex(0xf2c14e)},   {"yellow", hex(0xf7e06b)}, {"lime", hex(0xa3d65c)},
    {"green", hex(0x4caf6e)},  {"teal", hex(0x3bb3a8)},   {"cyan", hex(0x6fd3e8)},
    {"blue", hex(0x4a7fd6)},   {"navy", hex(0x344a8c)},   {"violet", hex(0x8a63d2)},
    {"pink", hex(0xe67fb0)},   {"brown", hex(0x8c5a3c)},  {"brick", hex(0xb5654a)},
    {"stone", hex(0x9a9aa6)},  {"wood", hex(0x6b4a33)},   {"roof", hex(0x7a3b4a)},
    {"window", hex(0xffe9a3)}, {"grey", hex(0x7d7a88)},   {"black", hex(0x1a1622)},
};
}  // namespace

// ink(), skin() and white() dereference this result unchecked, so those three names must stay in
// the table.
std::optional<Rgba> Palette::find(std::string_view name) {
    for (const auto& [n, c] : kColours)
        if (n == name) return c;
    if (name.size() == 7 && name[0] == '#') {
        unsigned v = 0;
        auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + 7, v, 16);
        // from_chars stops at the first non-hex character without an error, so the pointer test is
        // what refuses "#12345g".
        if (ec == std::errc{} && ptr == name.data() + 7) return hex(v);
    }
    return std::nullopt;
}

}  // namespace assetgen
