// The HUD's indicators follow their General fields tick by tick.
#include "engine/render/DisplayService.h"
#include "engine/render/Label.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/ProgressBar.h"
#include "game/fight_ui/EnemyStatusPanel.h"
#include "game/fight_ui/PlayerIcon.h"
#include "tests/game/fight_ui/HudFixture.h"

namespace test {
namespace {

using game::General;

// Every test starts in the arena HUD with one tick already run. The HUD is entered in the
// constructor, and GoogleTest skips a test body after a fatal failure there, so the bodies can
// dereference their nodes directly.
class Indicators : public HudFixture {
protected:
    Indicators() { enter_arena(); }
    std::string text(const std::string& path) { return gui_as<engine::Label>(path)->text(); }
};

// The cases fix the rounding rules. Health shows at most one decimal and drops a trailing zero:
// 212 / 3 = 70.67 gives 70.7, 99.96 gives 100, and -0.04 gives 0 without a minus sign. Money is
// cut, not rounded: 1999 is 1K and 999999 is 999K, while 1000000 moves on to 1M.
TEST_F(Indicators, TextsFollowTheirFields) {
    struct Case {
        const char* label;
        void (*set)(General&);
        const char* shows;
    } cases[] = {
        {"HudBar/HPLABEL", [](General& g) { g.heart_points = 74.5; }, "74.5hp"},
        {"HudBar/HPLABEL", [](General& g) { g.heart_points = 75; }, "75hp"},
        {"HudBar/HPLABEL", [](General& g) { g.heart_points = 0; }, "0hp"},
        {"EnemyHealth/HPENEMYLABEL", [](General& g) { g.enemy_health = 212.0 / 3; }, "70.7hp"},
        {"EnemyHealth/HPENEMYLABEL", [](General& g) { g.enemy_health = -4; }, "-4hp"},
        {"EnemyHealth/HPENEMYLABEL", [](General& g) { g.enemy_health = -0.04; }, "0hp"},
        {"EnemyHealth/HPENEMYLABEL", [](General& g) { g.enemy_health = -3.46; }, "-3.5hp"},
        {"HudBar/HPLABEL", [](General& g) { g.heart_points = 99.96; }, "100hp"},
        {"HudBar/PointsCounterText", [](General& g) { g.expirience_points = 7; }, "7"},
        {"HudBar/LvlText", [](General& g) { g.level_points = 12; }, "lvl 12"},
        {"Money/MoneyIndicator", [](General& g) { g.money = -5; }, "-5"},
        {"Money/MoneyIndicator", [](General& g) { g.money = 999; }, "999"},
        {"Money/MoneyIndicator", [](General& g) { g.money = 1000; }, "1K"},
        {"Money/MoneyIndicator", [](General& g) { g.money = 1999; }, "1K"},
        {"Money/MoneyIndicator", [](General& g) { g.money = 999999; }, "999K"},
        {"Money/MoneyIndicator", [](General& g) { g.money = 1000000; }, "1M"},
        {"Money/MoneyIndicator", [](General& g) { g.money = 999999999; }, "999M"},
        {"Money/MoneyIndicator", [](General& g) { g.money = 1000000000; }, "Coems"},
    };
    for (const Case& c : cases) {
        // All cases run on one HUD and keep the fields set by earlier ones, and each gets a single
        // tick, so a label that lags by a tick fails.
        c.set(g);
        h.step();
        EXPECT_EQ(text(c.label), c.shows) << c.label;
    }
}

TEST_F(Indicators, AnIndicatorWritesItsValueAgainOverAnyOtherText) {
    auto& hp = *gui_as<engine::Label>("HudBar/HPLABEL");
    g.heart_points = 42;
    h.step();
    // The value stays at 42 while the text is replaced, so an indicator that only reacts to a
    // changed value would leave the stale text standing.
    hp.set_text("stale");
    h.step();
    EXPECT_EQ(hp.text(), "42hp") << "the value did not change, the text did";
}

TEST_F(Indicators, TheFrameCounterShowsTheDisplaysRateOnlyWhenTheSettingAsks) {
    h.tree().service<engine::DisplayService>().set_frames_per_second(58);
    auto& fps = *gui_as<engine::Label>("FPS");
    // The rate is already known at this tick, so the counter stays hidden because of the setting
    // and not for want of a number.
    h.step();
    EXPECT_FALSE(fps.visible());
    g.fps_show_enabled = true;
    h.step();
    EXPECT_TRUE(fps.visible());
    EXPECT_EQ(fps.text(), "FPS: 58");
}

TEST_F(Indicators, BarsFollowHealthOnceASaveIsLoadedAndExperienceAlways) {
    auto& health = *gui_as<engine::ProgressBar>("HudBar/HpPlayerBar");
    auto& experience = *gui_as<engine::ProgressBar>("HudBar/ExpPlayerBar");
    g.is_saves_load = false;
    g.hp_max = 140;
    g.heart_points = 70;
    g.expirience_points = 4;
    // Both health fields have changed by now, yet the health bar must hold its 100 until the save
    // counts as loaded; experience moves in this same tick.
    h.step();
    EXPECT_EQ(health.value(), 100) << "the bar keeps what it showed";
    EXPECT_EQ(experience.ratio(), 0.4);
    g.is_saves_load = true;
    g.heart_points = 74.5;
    h.step();
    // The maximum is checked on its own because 74.5 would also have fitted the bar before, which
    // already held 100.
    EXPECT_EQ(health.max_value(), 140);
    EXPECT_EQ(health.value(), 74.5);
}

TEST_F(Indicators, TheNailRowShowsForTheGarrowinActsOutsideTheBossesTimeStop) {
    struct Case {
        const char* stand;
        bool boss_time_stop;
        bool shown;
    } cases[] = {
        {"GarrowinAct1", false, true}, {"GarrowinAct2", false, true}, {"GarrowinAct3", false, true},
        {"GarrowinAct3", true, false}, {"Kelvane", false, false},     {"None", false, false},
    };
    auto& row = *gui_as<engine::CanvasItem>("NailIndicator");
    for (const Case& c : cases) {
        g.stand_index = c.stand;
        g.enemy_time_stop = c.boss_time_stop;
        h.step();
        EXPECT_EQ(row.visible(), c.shown) << c.stand;
        EXPECT_FALSE(gui_as<engine::CanvasItem>("NailIndicator/Particles")->visible());
    }
    // The last case left the stand at None, so the row is hidden here and the nails' frames must
    // follow the counts all the same.
    g.nail_count = {1, 0, 0, 1, 1, 1, 1, 1, 1, 0};
    h.step();
    // Node names count from 1 and the array from 0: Nail1 shows nail_count[0] and Nail10 shows
    // nail_count[9].
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(gui_as<engine::Sprite>("NailIndicator/Nail" + std::to_string(n))->frame,
                  g.nail_count[size_t(n - 1)])
            << n;
}

TEST_F(Indicators, TheStatusRowEndsWithOneIconPerStatusInOrder) {
    auto row_scene = engine::SceneLibrary::instantiate("Scenes/Hud/EnemyStatus");
    auto* row = static_cast<engine::GridContainer*>(
        h.tree().current_scene()->add_child(std::move(row_scene)));
    // Reads the icons as they stand at the moment of the call, in child order, so comparing with
    // the status list checks number, order and picture at once.
    auto frames = [&] {
        std::vector<int64_t> out;
        for (size_t i = 0; i < row->child_count(); ++i)
            out.push_back(static_cast<game::EnemyStatusPanel*>(row->child(i))->frame);
        return out;
    };
    // Growing takes one tick and shrinking two. From {5, 3, 6} to {5, 6} one of three icons is
    // surplus and is gone only after the second tick. The last step also shows that status 0 gets
    // an icon like any other.
    struct Step {
        std::vector<int64_t> statuses;
        int ticks;  // after the change, before the row is read
    } steps[] = {
        {{5, 3, 6}, 1}, {{5, 6}, 2},  // the surplus icon frees itself on its next tick
        {{2}, 2},       {{}, 2},     {{0, 4}, 1},
    };
    for (const Step& s : steps) {
        g.enemy_current_status = s.statuses;
        h.step(s.ticks);
        EXPECT_EQ(frames(), s.statuses);
        EXPECT_EQ(g.enemy_panel_status, s.statuses);
    }
    EXPECT_EQ(row->columns, 2);
    // The row was emptied one step earlier, so the second icon carrying the number 2 shows that
    // naming starts afresh and does not count on from freed icons.
    EXPECT_EQ(row->child(1)->name(), "EnemyStatusPanel2");
}

TEST_F(Indicators, ThePlayersMarkerStandsAtItsScaledPosition) {
    auto* icon = h.tree().current_scene()->make_child<game::PlayerIcon>();
    // The two axes get different values, so a marker that swapped them would fail.
    g.player_pos = {1000, 2000};
    h.step();
    EXPECT_NEAR(icon->position().x, 108.0f, 1e-3);
    EXPECT_NEAR(icon->position().y, 186.0f, 1e-3);
}

}  // namespace
}  // namespace test
