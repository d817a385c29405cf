#pragma once
// What is known of a texture by its asset path without drawing it: the file
// it resolves to and its size in pixels. A path without an extension means a
// PNG ("Textures/Hero" is Textures/Hero.png under an asset root). A missing
// texture is reported once on stderr and stands as a placeholder of
// kPlaceholderSize, so a sheet's frame maths still works.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/math/Vec2.h"

namespace engine {

class TextureInfo final {
public:
    static constexpr float kPlaceholderSize = 16.0f;

    // The file, or nothing (reported once) when no asset root holds it.
    static std::optional<std::filesystem::path> resolve(std::string_view path);
    // The twice-as-detailed twin "P@2x.png" of a texture, if one exists; its
    // absence is no fault and is not reported.
    static std::optional<std::filesystem::path> resolve_detailed(std::string_view path);
    static Vec2 size(std::string_view path);
    // Forget what was learnt (tests that write textures).
    static void clear_cache();
};

}  // namespace engine
