/*
 * Checks that the fixture's two scenes load without validation errors, then that one second of
 * walking right moves the player 166.7 px, give or take one.
 */
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

TEST(PlayerScenes, TheyValidate) {
    use_test_assets();
    for (const char* scene : {"Scenes/GGPlayer", "Test/PlayerArena"}) {
        for (const auto& e : engine::SceneLibrary::validate(scene)) ADD_FAILURE() << scene << ": " << e;
    }
}

using Smoke = PlayerFixture;
TEST_F(Smoke, Runs) {
    step(10);
    EXPECT_EQ(g.player_pos, Vec2(450, 250));
    g.velocity_player = {1, 0};
    step(60);
    EXPECT_NEAR(pos().x, 450 + 166.7, 1);
}

}  // namespace
}  // namespace test
