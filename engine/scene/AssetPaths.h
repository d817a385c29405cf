#pragma once
// Where files loaded by path are found: a list of roots searched in order
// (generated assets in the build tree, then the committed assets). The
// TULVAR_ASSETS environment variable (roots separated by ':') replaces the list.
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class AssetPaths final {
public:
    static const std::vector<std::filesystem::path>& roots();
    static void set_roots(std::vector<std::filesystem::path> roots);
    // The first existing file named `relative` under a root, if any.
    static std::optional<std::filesystem::path> resolve(std::string_view relative);
    static bool exists(std::string_view relative) { return resolve(relative).has_value(); }
};

}  // namespace engine
