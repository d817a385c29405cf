// The scripts beside the player: the play camera, the time-stop camera, the
// run zoom and the aura.
#include "engine/render/CanvasService.h"
#include "engine/render/Sprite.h"
#include "game/player/TimeStopCamera.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/Named.h"

namespace test {
namespace {

using Cameras = PlayerFixture;

// The lookup is dereferenced unchecked, so the scene must hold a camera of this name. The
// reference points at the scene's own node and lasts no longer than the arena.
engine::Camera& play_camera(Arena& a) {
    return *a.h.node_as<engine::Camera>("PlayerCamera");
}

TEST(PlayerScenes, TheTestArenaValidatesAndTheKnockbackIsShorterThanTheHold) {
    use_test_assets();
    // Each problem found becomes a failure of its own, so one run lists them all and the test
    // still goes on to the length check.
    for (const auto& e : engine::SceneLibrary::validate("Test/PlayerArena")) ADD_FAILURE() << e;
    // Longer, and the enemy's 0.65 s hold would end while the player still
    // reels, leaving nobody to release it.
    auto fights = engine::SceneLibrary::instantiate_as<engine::AnimationPlayer>(
        "Scenes/PlayerFightAnimations");
    ASSERT_NE(fights, nullptr);
    EXPECT_LT(fights->animation("PlayerDamage")->length, 0.65);
}

TEST_F(Cameras, ThePlayCameraFollowsTheAnchorWithTheSettings) {
    step();
    engine::Camera& cam = play_camera(*this);
    EXPECT_TRUE(cam.current());
    EXPECT_EQ(h.tree().service<engine::CanvasService>().current_camera(), &cam);
    EXPECT_EQ(cam.global_position(), g.cam_pos_player);
    EXPECT_TRUE(cam.smoothing_enabled);
    EXPECT_EQ(cam.smoothing_speed, 7);
    // Speed 10 turns smoothing off, while the speed in force at the start leaves it on at 7. One
    // tick carries both this and the new scale to the camera.
    g.camera_speed = 10;
    g.camera_scale = {0.8f, 0.8f};
    step();
    EXPECT_FALSE(cam.smoothing_enabled);
    EXPECT_EQ(cam.zoom, Vec2(0.8f, 0.8f));
    // The flag goes up before the player is moved, so the anchor shifts while the camera no longer
    // follows it. Without the move the two positions could still agree and the check would show
    // nothing.
    g.enemy_cutscene_activate = true;
    place({300, 300});
    step();
    EXPECT_NE(cam.global_position(), g.cam_pos_player) << "left to the cutscene";
}

TEST_F(Cameras, TheTimeStopCameraStaysWhileTheBossStopsTime) {
    auto* cam = named<game::TimeStopCamera>(h.tree().current_scene(), "TSCamera");
    step(2);
    EXPECT_FALSE(cam->current());
    EXPECT_EQ(cam->global_position(), g.cam_pos_player);
    const Vec2 was = cam->global_position();
    g.enemy_time_stop = true;
    // This scale is a decoy: the play camera would take it as its zoom, but this camera must still
    // be at 1 when the test ends.
    g.camera_scale = {2, 2};
    place({300, 300});
    step();
    EXPECT_EQ(cam->global_position(), was);
    g.enemy_time_stop = false;
    step();
    EXPECT_EQ(cam->global_position(), g.cam_pos_player);
    EXPECT_EQ(cam->zoom, Vec2(1, 1)) << "its zoom is the boss's to set";
}

// The run flag stays up throughout; only the velocity changes, so it is movement that starts the
// zoom and standing still that undoes it.
TEST_F(Cameras, RunningZoomsOutAndStoppingZoomsBackIn) {
    engine::Camera& cam = play_camera(*this);
    g.run_activate = true;
    g.velocity_player = {1, 0};
    seconds(0.8);
    EXPECT_NEAR(cam.zoom.x, 1.2f, 1e-4f);
    g.velocity_player = {};
    seconds(0.4);
    EXPECT_NEAR(cam.zoom.x, 1.0f, 1e-4f);
    // Stopping while the zoom-out still runs: it ends first, then zooms back.
    g.velocity_player = {0, 1};
    // Six ticks are too few for the zoom-out to finish, so the stop falls in the middle of it. The
    // 0.7 s further down has to cover both the rest of RunStart and the way back to 1.
    step(6);
    g.velocity_player = {};
    step(2);
    EXPECT_EQ(h.node_as<engine::AnimationPlayer>("RunZoom")->current_animation(), "RunStart");
    seconds(0.7);
    EXPECT_NEAR(cam.zoom.x, 1.0f, 1e-4f);
}

TEST_F(Cameras, TheAuraOutlinesTheFrameInTheZezidsColour) {
    auto* aura = player().get_node_as<engine::Sprite>("YSort/Aura");
    // Sheet names count from one and frames from zero, so frame 6 shows sheet 7. The last check
    // adds nothing to g.player_current_frame, which therefore already counts from one.
    player().get_node_as<engine::Sprite>("YSort/Texture")->frame = 6;
    step();
    EXPECT_EQ(aura->texture, "textures/GGplayer/GGSheetEmptyShadows7");
    EXPECT_EQ(aura->self_modulate.a, 0) << "no Zezid, no aura";
    summon(2);
    EXPECT_GT(aura->self_modulate.a, 0);
    EXPECT_EQ(aura->texture,
              "textures/GGplayer/GGSheetEmptyShadows" + std::to_string(g.player_current_frame));
}

}  // namespace
}  // namespace test
