/*
 * Puts its own folder at the front of the asset roots, so a texture written there wins over one of
 * the same path elsewhere, and takes it out again at the end. The cache of texture facts is
 * cleared on both changes, since an entry could describe the file of another root.
 */
#include "tests/support/TestTextures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/TextureInfo.h"
#include "engine/scene/AssetPaths.h"

namespace test {

namespace {
// Clamps first, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to 128.
Uint8 byte(float f) {
    return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

TestTextures::TestTextures() {
    auto roots = engine::AssetPaths::roots();
    roots.insert(roots.begin(), dir_.path());
    engine::AssetPaths::set_roots(std::move(roots));
    engine::TextureInfo::clear_cache();
}

TestTextures::~TestTextures() {
    auto roots = engine::AssetPaths::roots();
    // Removed by value and not by position, so roots added in the meantime stay.
    roots.erase(std::remove(roots.begin(), roots.end(), dir_.path()), roots.end());
    engine::AssetPaths::set_roots(std::move(roots));
    engine::TextureInfo::clear_cache();
}

void TestTextures::write(const std::string& name, int w, int h,
                         const std::function<engine::Color(int x, int y)>& paint) {
    const auto file = dir_.path() / name;
    // `name` may hold folders, as in "textures/ui/a.png"; they must exist before the PNG is saved.
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    for (int y = 0; y < h; ++y) {
        // Rows are `pitch` bytes apart, which may be more than w * 4, so the row's start is found
        // in bytes before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            const engine::Color c = paint(x, y);
            row[x] = SDL_MapRGBA(s->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        }
    }
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

void TestTextures::write_solid(const std::string& name, int w, int h, engine::Color color) {
    write(name, w, h, [color](int, int) { return color; });
}

}  // namespace test
