// The test arena drawn with the player and its summoned Zezid: the PNG is
// written beside the test binary to be looked at, and the two figures' own
// colours are where the camera puts them.
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/Screenshot.h"

namespace test {
namespace {

using PlayerPicture = PlayerFixture;

bool some_pixel(const Screenshot& shot, int x0, int y0, int x1, int y1, engine::Color colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (near(shot.pixel(x, y), colour, 0.08f)) return true;
    return false;
}

TEST_F(PlayerPicture, ShowsTheFigureAndItsZezid) {
    summon(1);
    step(30);
    Screenshot shot = h.screenshot();
    ASSERT_TRUE(shot.ok());
    // Kept for a look by eye: the test temporary folder, never the source tree.
    EXPECT_TRUE(shot.save(::testing::TempDir() + "player_arena.png"));
    // The camera centres the anchor, 19 px right of and 39 px below the feet.
    const Vec2 feet = pos() - g.cam_pos_player + Vec2{320, 180};
    const engine::Color body{0x4a / 255.0f, 0x7f / 255.0f, 0xd6 / 255.0f, 1};
    // Kelvane's gold as its drawing has it; the Zezid is see-through, so the
    // ground shows a little in it.
    const engine::Color kelvane{0xe3 / 255.0f, 0xb2 / 255.0f, 0x3c / 255.0f, 1};
    const int fx = int(feet.x), fy = int(feet.y);
    EXPECT_TRUE(some_pixel(shot, fx - 8, fy - 40, fx + 8, fy - 10, body));
    EXPECT_TRUE(some_pixel(shot, fx + 4, fy - 60, fx + 30, fy - 10, kelvane));
}

}  // namespace
}  // namespace test
