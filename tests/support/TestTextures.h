#pragma once
// Textures for render tests, written as PNG files at test time into a fresh
// asset root that is searched first while this object lives.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "tests/support/TempDir.h"

namespace test {

class TestTextures final {
public:
    TestTextures();
    ~TestTextures();

    // Writes `name` (an asset path ending in .png) of w x h pixels coloured by `paint`.
    void write(const std::string& name, int w, int h,
               const std::function<engine::Color(int x, int y)>& paint);
    // Every pixel one colour.
    void write_solid(const std::string& name, int w, int h, engine::Color color);

private:
    TempDir dir_;
};

}  // namespace test
