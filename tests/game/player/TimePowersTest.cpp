// The time powers in the real arenas, tick by tick from the press: the time
// stop's zoom, frozen player, music pause, countdown, sounds and end with the
// enemy's stun; the time erase's overlay and its end by a hit; foresight left
// unused; and the dodge that used foresight ends in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Camera.h"
#include "engine/render/DisplayService.h"
#include "engine/render/Label.h"
#include "engine/scene/SceneLibrary.h"
#include "game/fight_ui/DopButton.h"
#include "game/player/abilities/Dodge.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

using engine::Vec2;

// Each test enters an arena, presses a button and reads the scene at given times after the press.
// The General outlives the scenes, so counts and settings carry over from one arena to the next,
// and enter() sets again the gates the buttons depend on.
class TimePowers : public ::testing::Test {
protected:
    // The arena with the Zezid out and every gate of the buttons open.
    void enter(const std::string& arena, int64_t stand) {
        // A new scene replaces the last one, so node pointers from an earlier arena must not be
        // kept. The helpers below look their nodes up on each call for that reason.
        h.tree().set_current_scene(engine::SceneLibrary::instantiate("GeneralGameScenes/" + arena));
        h.step();
        g.stand_number = stand;
        g.stand_activated = true;
        g.dostup_combo = true;
        g.player_block_all = false;
        g.enemy_cutscene_activate = false;
        ticks = 0;
    }
    void press(int slot) {
        // Slots start at 1 while the nodes are numbered from 3: slot 1 is TouchScreenButton3. The
        // handler is called directly, so no touch or tick is involved.
        h.node_as<game::DopButton>("GUI/Right_Less/TouchScreenButton" + std::to_string(slot + 2))
            ->_on_DopButton_pressed();
    }
    // Steps on to this many seconds after the press.
    void at(double seconds) {
        // Times are absolute, counted from enter(), so rounding does not add up over many calls:
        // 4.95 s is tick 297 however it is reached. A time already past does nothing, so calls
        // must go forward.
        const uint64_t target = uint64_t(std::llround(seconds * 60));
        while (ticks < target) {
            h.step();
            ++ticks;
        }
    }
    // The node has to exist, as the pointer is used unchecked. Tests that expect a node to be gone
    // ask h.node() instead.
    std::string playing(const std::string& player) const {
        return h.node_as<engine::AnimationPlayer>(player)->current_animation();
    }
    std::string effect() const { return playing("YSorting/GeneralEffectAnimaion"); }
    std::string sound() const { return playing("YSorting/GGPlayer/AUDIO_EFFECT_STANDS"); }
    std::string countdown() const { return h.node_as<engine::Label>("GUI/TSTimer/Label")->text(); }
    bool countdown_shown() const { return h.node_as<engine::Node2D>("GUI/TSTimer")->visible(); }
    bool music_paused() { return game::GeneralMusicPlayer::find(h.tree())->stream_paused(); }
    Vec2 zoom() const { return h.node_as<engine::Camera>("PlayerCamera")->zoom; }
    // Looks at the direct children of the scene only and counts by class, so several overlays at
    // once are told apart from one.
    size_t overlays() {
        size_t n = 0;
        for (size_t i = 0; i < h.tree().current_scene()->child_count(); ++i)
            n += h.tree().current_scene()->child(i)->class_name() == "DunmerrowEffectTimeErase";
        return n;
    }

    // Has to stay above g: members are initialised in the order of declaration, and g is found
    // through this harness's tree.
    GameHarness h;
    game::General& g = *game::General::find(h.tree());
    uint64_t ticks = 0;
};

TEST_F(TimePowers, TimeStopZoomsFreezesCountsDownAndEndsWithTheEnemyStunned) {
    struct Case {
        int64_t stand;
        int slot;
        const char* start_sound;
        const char* zoom;
        double zoom_length;
        // The stop itself lasts one second longer than this: 13, 9 and 34 s. The countdown follows
        // from it as the length less the whole seconds gone, so just before 5 s it shows 13 - 4 =
        // 9, 9 - 4 = 5 and 34 - 4 = 30.
        double end_sound;  // "TessivarEnd", 1 s before the end
        int countdown;
    };
    const Case cases[] = {
        {1, 2, "TessivarStart", "KelvaneZoom", 1.2, 12, 9},
        {13, 2, "OmbriskTessivarStart", "KelvaneZoom", 1.2, 8, 5},
        {14, 3, "GorvashStart", "GorvashZoom", 2.0, 33, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Zezid " + std::to_string(c.stand));
        enter("DefaultEnemyArena", c.stand);
        // A setting other than 1 shows that the zoom starts from it and returns to it: from 1.1 it
        // can rise to 1.6, and 1.3 is already passed at half a second.
        g.camera_scale = {1.1f, 1.1f};
        // Read anew for each case, because the count carries over from the arena before.
        const int64_t counted = g.time_stop_count;
        press(c.slot);
        at(1.0 / 60);
        EXPECT_TRUE(g.time_stop);
        EXPECT_EQ(g.time_stop_count, counted + 1);
        EXPECT_EQ(effect(), c.zoom);
        EXPECT_EQ(sound(), c.start_sound);
        EXPECT_TRUE(g.player_block_all) << "frozen while the zoom plays";
        EXPECT_TRUE(countdown_shown());
        at(0.5);
        EXPECT_GT(zoom().x, 1.3f) << "the zoom rises from the camera setting by 0.5";
        at(0.95);
        EXPECT_FALSE(music_paused());
        at(1.05);
        EXPECT_TRUE(music_paused());
        at(c.zoom_length + 0.05);
        EXPECT_EQ(effect(), "KelvaneTSIdle");
        EXPECT_FALSE(g.player_block_all);
        EXPECT_NEAR(zoom().x, 1.1f, 1e-4);
        at(4.95);
        EXPECT_EQ(countdown(), std::to_string(c.countdown));
        at(5.05);
        EXPECT_EQ(countdown(), std::to_string(c.countdown - 1));
        at(c.end_sound + 0.05);
        EXPECT_EQ(sound(), "TessivarEnd");
        at(c.end_sound + 0.95);
        EXPECT_TRUE(g.time_stop);
        // The stun must not begin while time still stands, or it would be partly used up when the
        // enemy can move again.
        EXPECT_TRUE(g.glush_enemy_timer.is_stopped());
        at(c.end_sound + 1.05);
        EXPECT_FALSE(g.time_stop);
        EXPECT_FALSE(music_paused());
        EXPECT_EQ(countdown(), "0");
        EXPECT_EQ(effect(), "KelvaneZoomEnd");
        EXPECT_NEAR(g.glush_enemy_timer.time_left(), 1.5, 0.1) << "the enemy stays stunned";
        // The countdown stays on screen showing 0 for a while after the stop, so its hiding is
        // checked a second after the end.
        at(c.end_sound + 2);
        EXPECT_FALSE(countdown_shown());
    }
}

TEST_F(TimePowers, OnlyTimeStopsOutsideTrainingCountAndTheHundredthEarnsItsAchievement) {
    enter("TrainingArena", 1);
    g.time_stop_count = 99;
    press(2);
    // A stop of Zezid 1 lasts 13 s, so it is over before the next arena is entered and cannot
    // disturb the second press.
    at(14);
    EXPECT_EQ(g.time_stop_count, 99);
    EXPECT_FALSE(g.completed_acvivements.at(39));

    enter("DefaultEnemyArena", 1);
    press(2);
    at(3.1);  // General checks the achievements every 3 s
    EXPECT_EQ(g.time_stop_count, 100);
    EXPECT_TRUE(g.completed_acvivements.at(39));
}

TEST_F(TimePowers, TimeEraseEndedByAHitShowsItsEndAtOnceAndTheButtonLeavesItBe) {
    enter("DefaultEnemyArena", 8);
    press(1);
    at(1.0 / 60);
    EXPECT_EQ(effect(), "TimeEraseStart");
    EXPECT_EQ(sound(), "TimeEraseStart");
    at(1.15);
    EXPECT_EQ(overlays(), 0u);
    at(1.25);
    EXPECT_EQ(overlays(), 1u) << "the overlay comes 1.2 s after the start";
    EXPECT_EQ(effect(), "TimeEraseMid");
    at(3);
    // A hit on the enemy ends the time erase.
    g.time_erase = false;
    // Stands in for the hit: flag and scale are put back together, and the effect has one tick to
    // notice it.
    g.enemy_time_scale = 1;
    at(3 + 1.0 / 60);
    EXPECT_EQ(effect(), "TimeEraseEnd");
    // A lower bound, since an overlay from the start may still be playing beside one from the end.
    EXPECT_GE(overlays(), 1u);
    EXPECT_NEAR(g.glush_enemy_timer.time_left(), 1.0, 0.05);
    at(3.15);
    EXPECT_EQ(sound(), "TimeEraseEnd");
    // Half a second past the normal end at 8 s. A second stun of 1 s begun there would still be
    // running, while the first ran out at about 4 s.
    at(8.5);
    EXPECT_FALSE(g.time_erase);
    EXPECT_DOUBLE_EQ(g.enemy_time_scale, 1.0);
    EXPECT_TRUE(g.glush_enemy_timer.is_stopped()) << "no second stun";
}

TEST_F(TimePowers, TimeEraseLeftAloneEndsAfterEightSeconds) {
    enter("DefaultEnemyArena", 8);
    press(1);
    // The two checks lie three ticks on either side of the end at 8 s.
    at(7.95);
    EXPECT_TRUE(g.time_erase);
    EXPECT_DOUBLE_EQ(g.enemy_time_scale, 0.1);
    at(8.05);
    EXPECT_FALSE(g.time_erase);
    EXPECT_DOUBLE_EQ(g.enemy_time_scale, 1.0);
    EXPECT_EQ(effect(), "TimeEraseEnd");
}

TEST_F(TimePowers, TheTimeEraseOverlayIsSizedFromTheScreen) {
    // The scale is k + 0.2, where k is the larger of width / 1280 and height / 720. For 2560 x
    // 1080 these are 2 and 1.5, giving 2.2; for 1080 x 2340 they are 0.84 and 3.25, giving 3.45.
    const struct {
        Vec2 screen;
        float scale;
    } cases[] = {
        {{640, 360}, 0.7f},     // the canvas itself: k = 0.5
        {{1280, 720}, 1.2f},    // twice the canvas: k = 1
        {{2560, 1080}, 2.2f},   // wider: the larger k.x wins
        {{1080, 2340}, 3.45f},  // upright: the larger k.y wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y));
        enter("DefaultEnemyArena", 8);
        // Set before the press, since the overlay takes its size from the screen when it appears
        // 1.2 s later.
        h.tree().service<engine::DisplayService>().set_screen_size(c.screen);
        press(1);
        at(1.25);
        auto* sprite = h.node_as<engine::AnimatedSprite>("DunmerrowEffectTimeErase/AnimatedSprite");
        ASSERT_NE(sprite, nullptr);
        EXPECT_NEAR(sprite->scale().x, c.scale, 1e-4);
        EXPECT_NEAR(sprite->scale().y, c.scale, 1e-4);
    }
    // It plays once and goes.
    at(4);
    EXPECT_EQ(overlays(), 0u);
}

TEST_F(TimePowers, ForesightNoBlowUsesEndsAfterTenSecondsWithItsOverlayAndMark) {
    const struct {
        int64_t stand;
        int slot;
        const char* start;
        const char* end;
        bool mark;  // the foresight mark on Zezid 8
    } cases[] = {{8, 3, "Start", "End", true}, {2, 2, "StartOBKV", "EndOBKV", false}};
    const char* kMark =
        "YSorting/GGPlayer/YSort/Zezid/Stand_Texture/SorvaneEffectPos/SorvaneDunmerrowVFX";
    for (const auto& c : cases) {
        SCOPED_TRACE("Zezid " + std::to_string(c.stand));
        enter("DefaultEnemyArena", c.stand);
        g.enemy_block_all = true;  // no blow comes to use the foresight up
        press(c.slot);
        at(0.1);
        EXPECT_TRUE(g.sorvane_enabled);
        EXPECT_EQ(playing("SorvaneEffect/AnimationPlayer"), c.start);
        EXPECT_EQ(h.node(kMark) != nullptr, c.mark);
        // The mark hides while the player attacks but its node stays, so visibility is what is
        // checked here and not existence.
        g.player_attack_activate = true;
        at(0.2);
        if (c.mark) {
            EXPECT_FALSE(h.node_as<engine::CanvasItem>(kMark)->visible());
        }
        g.player_attack_activate = false;
        at(9.95);
        EXPECT_TRUE(g.sorvane_enabled);
        at(10.05);
        EXPECT_FALSE(g.sorvane_enabled);
        EXPECT_EQ(playing("SorvaneEffect/AnimationPlayer"), c.end);
        // The mark goes at once, while the overlay first plays its end animation and is gone by 11
        // s.
        EXPECT_EQ(h.node(kMark), nullptr);
        at(11);
        EXPECT_EQ(h.node("SorvaneEffect"), nullptr);
    }
}

TEST(Dodge, LandsBehindTheEnemyButNeverNearerThan35PxToABound) {
    struct Case {
        const char* what;
        const char* facing;
        Vec2 enemy;
        // Distance in x from the enemy, on the side away from its facing. The result is held 35 px
        // inside the bounds, between 55 and 585: 570 + 25 = 595 becomes 585, and 70 - 25 = 45
        // becomes 55. In y the player keeps the enemy's height, or near a bound moves 35 px from
        // it towards the middle: 320 becomes 285.
        float behind;
        Vec2 lands;
    };
    // Bounds: x from 20 to 620, y from 80 to 340.
    const Case cases[] = {
        {"facing left: behind is to the right", "left", {300, 200}, 25, {325, 200}},
        {"facing right, any case", "RIGHT", {300, 200}, 25, {275, 200}},
        {"the boss's arena leaves more room", "Left", {300, 200}, 65, {365, 200}},
        {"50 px from the right bound", "left", {570, 200}, 25, {585, 200}},
        {"near the left bound", "right", {70, 200}, 25, {55, 200}},
        {"35 px above an enemy near the bottom", "left", {300, 320}, 25, {325, 285}},
        {"35 px below an enemy near the top", "right", {300, 100}, 25, {275, 135}},
    };
    // A General without a scene is enough, as the target is worked out from its fields alone.
    game::General g;
    g.left_block_position = {20, 200};
    g.right_block_position = {620, 200};
    g.top_block_position = {320, 80};
    g.bottom_block_positon = {320, 340};
    for (const Case& c : cases) {
        // The spellings left, Left and RIGHT in the table show that the case of the letters does
        // not matter.
        g.enemy_direct = c.facing;
        g.enemy_position = c.enemy;
        const Vec2 to = game::dodge_target(g, c.behind);
        EXPECT_FLOAT_EQ(to.x, c.lands.x) << c.what;
        EXPECT_FLOAT_EQ(to.y, c.lands.y) << c.what;
    }
}

}  // namespace
}  // namespace test
