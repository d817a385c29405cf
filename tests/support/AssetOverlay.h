#pragma once
// Files that stand in front of every asset root for as long as the object
// lives: a test puts a broken scene or data file in place under its real
// name, and the roots (and the scene cache) are as before afterwards.
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TempDir.h"

namespace test {

class AssetOverlay final {
public:
    AssetOverlay();
    ~AssetOverlay();
    AssetOverlay(const AssetOverlay&) = delete;
    AssetOverlay& operator=(const AssetOverlay&) = delete;

    // Writes `text` at `relative` ("scenes/Singletons/General.json").
    void put(std::string_view relative, const std::string& text);

private:
    TempDir dir_;
    std::vector<std::filesystem::path> saved_roots_;
};

}  // namespace test
