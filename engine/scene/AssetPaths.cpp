/*
 * Turns relative asset paths into existing files by trying each root in order. The root list is a
 * single function-local static, so set_roots affects later lookups everywhere.
 */
#include "engine/scene/AssetPaths.h"

#include <cstdlib>
#include <string>

namespace engine {

namespace {
std::vector<std::filesystem::path> default_roots() {
    std::vector<std::filesystem::path> out;
    if (const char* env = std::getenv("TULVAR_ASSETS"); env && *env) {
        std::string s(env);
        size_t start = 0;
        while (start <= s.size()) {
            size_t end = s.find(':', start);
            if (end == std::string::npos) end = s.size();
            // Empty parts are dropped: "a::b" gives the roots a and b.
            if (end > start) out.emplace_back(s.substr(start, end - start));
            start = end + 1;
        }
        return out;
    }
    out.emplace_back(TULVAR_GENERATED_ASSETS);
    out.emplace_back(TULVAR_SOURCE_ASSETS);
    return out;
}

std::vector<std::filesystem::path>& mutable_roots() {
    // Built on first use, so a later change to the environment variable has no effect.
    static std::vector<std::filesystem::path> roots = default_roots();
    return roots;
}
}  // namespace

const std::vector<std::filesystem::path>& AssetPaths::roots() {
    return mutable_roots();
}

void AssetPaths::set_roots(std::vector<std::filesystem::path> roots) {
    mutable_roots() = std::move(roots);
}

std::optional<std::filesystem::path> AssetPaths::resolve(std::string_view relative) {
    std::filesystem::path rel(relative);
    // Only paths inside the roots: no absolute paths, no climbing out.
    if (rel.is_absolute()) return std::nullopt;
    // Compared part by part, so a name such as "a..b" is still allowed.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    for (const auto& root : roots()) {
        std::error_code ec;
        auto p = root / rel;
        // With the error code overload, a root that cannot be examined counts as a miss instead of
        // throwing.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

}  // namespace engine
