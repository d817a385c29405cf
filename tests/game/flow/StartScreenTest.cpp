// From the first scene to the town: the tap on the start screen, the main
// menu, and its play button's fade to the town map with the town's music.
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/input/TouchScreenButton.h"
#include "tests/game/flow/FlowTest.h"

namespace test {
namespace {

class StartScreen : public FlowTest {
protected:
    engine::AnimationPlayer& screen() {
        return *h.node_as<engine::AnimationPlayer>("BlackScreenAnimation");
    }
};

TEST_F(StartScreen, ATouchPlaysGoAndOpensTheMenuWithoutAFade) {
    ASSERT_EQ(h.scene_name(), "BlackScreen");
    EXPECT_EQ(screen().current_animation(), "Start");
    EXPECT_TRUE(near(h.screenshot().pixel(20, 180), {0, 0, 0, 1}));

    // Pressed while "Start" still plays, released halfway through "Go": one
    // "Go", timed from the press.
    h.touch().down(0, {500, 300});
    h.step(15);
    EXPECT_EQ(screen().current_animation(), "Go");
    h.touch().up(0, {500, 300});
    const uint64_t rest = step_until([&] { return h.scene_name() != "BlackScreen"; });
    EXPECT_EQ(15 + rest, 30u);
    EXPECT_EQ(h.scene_name(), "GeneralMenu");

    engine::Node* menu = h.tree().current_scene();
    h.step(60);
    EXPECT_EQ(h.tree().current_scene(), menu);
    EXPECT_TRUE(fades.empty());
    EXPECT_FALSE(transition.is_busy());
    EXPECT_FALSE(g.player_block_all);
    EXPECT_FALSE(music.is_heard());
}

TEST_F(StartScreen, ThePlayButtonFadesToTheTownWhoseTrackWaitsForTheMap) {
    h.tap(320, 180);
    step_until([&] { return h.scene_name() == "GeneralMenu"; });
    // Menu flags and timers as a fight left them: the change clears them.
    g.dialog_activate = true;
    g.time_stop = true;
    g.block_glush->one_shot = true;
    g.block_glush.start(10);
    const auto button = h.node_as<engine::TouchScreenButton>("PlayButton")->position();

    h.tap(button.x, button.y);
    EXPECT_TRUE(transition.is_busy());
    EXPECT_TRUE(g.player_block_all);
    EXPECT_TRUE(music.last_track().starts_with("DefaultMapTheme"));
    EXPECT_FALSE(music.is_heard());

    step_until([&] { return h.scene_name() == "TulvarMap"; });
    EXPECT_TRUE(music.is_heard());
    EXPECT_LT(music.player()->get_playback_position(), 0.05);
    EXPECT_TRUE(g.dialog_activate);  // the map's first half second

    finish_change();
    EXPECT_EQ(fades, (std::vector<std::string>{"TrnstUp", "TrnstDown", "Idle"}));
    EXPECT_FALSE(g.dialog_activate);
    EXPECT_FALSE(g.time_stop);
    EXPECT_TRUE(g.block_glush.is_stopped());
    EXPECT_FALSE(g.player_block_all);
    EXPECT_FALSE(g.enemy_block_all);
    // The town's grass, where its HUD leaves it uncovered.
    const engine::Color ground = h.screenshot().pixel(20, 120);
    EXPECT_GT(ground.g, ground.r + 0.15f);
    EXPECT_GT(ground.g, ground.b + 0.15f);
}

}  // namespace
}  // namespace test
