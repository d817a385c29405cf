/*
 * Puts a temporary folder ahead of the asset roots and restores the saved list at the end, so
 * nested overlays must end in reverse order.
 */
#include "tests/support/AssetOverlay.h"

#include <fstream>

#include "engine/scene/AssetPaths.h"
#include "engine/scene/SceneLibrary.h"

namespace test {

AssetOverlay::AssetOverlay() : saved_roots_(engine::AssetPaths::roots()) {
    std::vector<std::filesystem::path> roots{dir_.path()};
    roots.insert(roots.end(), saved_roots_.begin(), saved_roots_.end());
    engine::AssetPaths::set_roots(std::move(roots));
    // Scenes cached earlier would hide the files put in front; put() itself clears nothing.
    engine::SceneLibrary::clear_cache();
}

AssetOverlay::~AssetOverlay() {
    engine::AssetPaths::set_roots(saved_roots_);
    engine::SceneLibrary::clear_cache();
}

void AssetOverlay::put(std::string_view relative, const std::string& text) {
    const auto file = dir_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace test
