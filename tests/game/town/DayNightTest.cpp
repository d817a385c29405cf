// The town's day: the time of day by position in the 360 s cycle, the
// position kept across scene changes and restarts, the lamps' and the police
// station's two looks, the night boss's figure that stands there only at
// night, and the tint over the town.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/General.h"
#include "game/town/DayNightCycle.h"
#include "game/town/DayNightTimer.h"
#include "game/town/LightStolb.h"
#include "game/town/NPC.h"
#include "game/town/TimeOfDay.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SavedFile.h"
#include "tests/support/Screenshot.h"

namespace test {
namespace {

constexpr uint64_t kResumed = 13;  // ticks from entering until the jump has been read

TEST(TimeOfDayTable, EachPositionOfTheCycleGivesItsTime) {
    const struct {
        double position;
        const char* time;
    } rows[] = {
        {0, "day"},       {109.9, "day"},   {110, "zakat"},        {119.9, "zakat"}, {120, "night"},
        {249.9, "night"}, {250, "rassvet"}, {279.9, "rassvet"},    {280, "day"},     {359.9, "day"},
        {-0.1, "kept"},   {360, "kept"},    {std::nan(""), "kept"}};
    for (const auto& row : rows) {
        std::string time = "kept";
        game::TimeOfDay::follow(row.position, time);
        EXPECT_EQ(time, row.time) << row.position;
    }
    for (const char* night : {"zakat", "night", "", "polden"})
        EXPECT_TRUE(game::TimeOfDay::night_look(night)) << night;
    for (const char* day : {"day", "rassvet"})
        EXPECT_FALSE(game::TimeOfDay::night_look(day)) << day;
}

class DayNight : public ::testing::Test {
protected:
    // The town entered with the cycle's position General keeps (set once the
    // last town has been left, since leaving stores its own).
    void enter_town(double saved_position) {
        if (h.scene_name() == "TulvarMap") leave_town();
        g.day_night_animation_second = saved_position;
        h.tree().set_current_scene(
            engine::SceneLibrary::instantiate("GeneralGameScenes/TulvarMap"));
    }
    void leave_town() {
        h.tree().set_current_scene(
            engine::SceneLibrary::instantiate("GeneralGameScenes/GeneralMenu"));
        h.step();
    }
    game::DayNightTimer& cycle() {
        return *h.node_as<game::DayNightTimer>("DayNightCycle/DayNightTimer");
    }
    game::NPC& boss() { return *h.node_as<game::NPC>("SortingY/Varkon"); }
    bool boss_solid() {
        return !boss().get_node_as<engine::CollisionShape>("Body/Shape")->disabled;
    }
    const std::string& screen_effect() {
        return h.node_as<engine::AnimationPlayer>("SortingY/GeneralEffectAnimaion")
            ->current_animation();
    }
    std::string save_on_disk() const { return test::saved_file(g, h.data_dir()); }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

TEST_F(DayNight, TheTownResumesItsPositionAndShowsItsLook) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double saved;
        const char* time;
        bool night_look;
    } rows[] = {{0, "day", false},       {109.9, "day", false},     {110, "zakat", true},
                {119.9, "zakat", true},  {120, "night", true},      {249.9, "night", true},
                {250, "rassvet", false}, {279.9, "rassvet", false}, {280, "day", false},
                {nan, "day", false},     {-5, "day", false},        {360 * 3 + 200, "night", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.saved);
        enter_town(row.saved);
        h.step(kResumed - 2);
        EXPECT_EQ(g.time, "day") << "the cycle starts at its beginning";
        h.step(2);
        EXPECT_EQ(g.time, row.time);
        for (const char* lamp : {"SortingY/Lamp1", "SortingY/Lamp2"}) {
            auto* stolb = h.node_as<game::LightStolb>(lamp);
            EXPECT_EQ(stolb->frame, row.night_look ? 0 : 1) << lamp;
            EXPECT_EQ(stolb->get_node_as<engine::CanvasItem>("Lighting")->visible(),
                      row.night_look);
        }
        auto* police = h.node_as<engine::Sprite>("SortingY/Police");
        EXPECT_EQ(police->frame, row.night_look ? 1 : 0);
        EXPECT_EQ(police->get_node_as<engine::CanvasItem>("NightLayer")->visible(), row.night_look);
    }
}

// Left at 200 and back: the night goes on where it was, through a scene
// change and through a restart that reads the save file again.
TEST_F(DayNight, ThePositionSurvivesASceneChangeAndARestart) {
    enter_town(190);
    h.step_seconds(10);
    const double left_at = cycle().current_position();
    EXPECT_NEAR(left_at, 200 - game::DayNightTimer::kResumeWait, 0.02);
    EXPECT_DOUBLE_EQ(g.day_night_animation_second, 190) << "kept as it was while in the town";
    leave_town();
    EXPECT_DOUBLE_EQ(g.day_night_animation_second, left_at);
    EXPECT_EQ(save_on_disk(), g.encode_save()) << "leaving the town saves the position";

    g.day_night_animation_second = 0;
    g.time = "day";
    g.load_save();
    EXPECT_DOUBLE_EQ(g.day_night_animation_second, left_at);
    h.tree().set_current_scene(engine::SceneLibrary::instantiate("GeneralGameScenes/TulvarMap"));
    h.step(kResumed);
    EXPECT_EQ(g.time, "night");
    EXPECT_NEAR(cycle().current_position(), left_at, 0.05);
}

TEST_F(DayNight, TheNightBossStandsInTheTownOnlyAtNight) {
    // Entered at night: the time still reads "day" as the figure is made,
    // and for its first second it waits; then it comes with the flash.
    enter_town(248);
    h.step();
    EXPECT_FALSE(boss().visible());
    EXPECT_FALSE(boss_solid());
    h.step(58);
    EXPECT_EQ(g.time, "night");
    EXPECT_FALSE(boss().visible()) << "the first second is the cycle's to settle";
    h.step(2);
    EXPECT_TRUE(boss().visible());
    EXPECT_TRUE(boss_solid());
    EXPECT_EQ(screen_effect(), "KelvaneDash");
    EXPECT_TRUE(boss().get_node_as<engine::AudioStreamPlayer>("Sound")->is_playing());

    // Its area gives the talk entry its code, and keeps doing so by day.
    auto* player = h.node_as<engine::Node2D>("SortingY/GGPlayer");
    player->set_global_position(boss().global_position());
    h.step(2);
    EXPECT_EQ(g.collision_npc, engine::Vec2(1, -1.02f));

    for (int tick = 0; tick < 180 && g.time != "rassvet"; ++tick) h.step();  // dawn at 250
    EXPECT_EQ(g.time, "rassvet");
    EXPECT_FALSE(boss().visible());
    EXPECT_FALSE(boss_solid());
    EXPECT_EQ(screen_effect(), "KelvaneDash");
    EXPECT_EQ(g.collision_npc, engine::Vec2(1, -1.02f)) << "hiding leaves the area working";

    // Entered by day it never shows.
    enter_town(50);
    h.step_seconds(3);
    EXPECT_FALSE(boss().visible());
    EXPECT_NE(screen_effect(), "KelvaneDash");
}

// The night tints the town but not the lamps' glow, nor the HUD; the frames
// are kept in the test temporary folder to be looked at.
TEST_F(DayNight, TheNightTintsTheTownButNotTheLampsGlow) {
    struct Look {
        engine::Color ground, glow, hud;
    };
    auto look = [&](double position, const char* file) {
        enter_town(position);
        h.step_seconds(1.5);  // the night boss too has come
        Screenshot shot = h.screenshot();
        EXPECT_TRUE(shot.ok());
        EXPECT_TRUE(shot.save(::testing::TempDir() + file));
        auto* lamp = h.node_as<engine::Node2D>("SortingY/Lamp1");
        const engine::Vec2 glow = lamp->screen_transform().xform({0, -54});
        return Look{shot.pixel(320, 200), shot.pixel(int(glow.x) + 9, int(glow.y)),
                    shot.pixel(70, 12)};
    };
    const Look day = look(50, "town_day.png");
    const Look night = look(200, "town_night.png");
    EXPECT_LT(night.ground.r, day.ground.r * 0.5f) << "the night darkens the ground";
    EXPECT_GT(night.ground.b / night.ground.r, day.ground.b / day.ground.r) << "and blues it";
    EXPECT_GT(night.glow.r, night.ground.r + 0.2f) << "the lamp's glow is not darkened";
    EXPECT_TRUE(near(night.hud, day.hud, 0.02f)) << "the HUD is not tinted";
}

}  // namespace
}  // namespace test
