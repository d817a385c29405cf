#pragma once
// The one palette every generated picture draws from, so figures, icons and
// buildings sit together. Manifest entries name colours from it (or give
// "#rrggbb" where a shade is missing).
#include <optional>
#include <string_view>

#include "tools/assetgen/Rgba.h"

namespace assetgen {

class Palette final {
public:
    static std::optional<Rgba> find(std::string_view name);
    // Shared shades the painters use for the parts no entry chooses.
    static Rgba ink() { return *find("ink"); }
    static Rgba skin() { return *find("skin"); }
    static Rgba white() { return *find("white"); }
};

}  // namespace assetgen
