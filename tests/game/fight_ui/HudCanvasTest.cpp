// The HUD canvas: the overlays it opens on requests and on its buttons, the
// hiding around the boss's scenes, and the town's tree and equip buttons.
#include "engine/scene/SceneLibrary.h"
#include "engine/ui/BaseButton.h"
#include "game/fight_ui/DopButton.h"
#include "tests/game/fight_ui/HudFixture.h"

namespace test {
namespace {

using Calls = std::vector<std::string>;
using game::General;

// Results are read from the HUD's children and from the visibility of its groups, and menu buttons
// are pressed by touch position instead of by calling their handlers.
class HudCanvas : public HudFixture {
protected:
    // The overlays the HUD holds now, in child order.
    std::vector<std::string> overlays() {
        // Other children of the HUD are ignored, so tests can compare the whole list exactly. An
        // overlay queued for deletion is still a child for a while, and is left out as already
        // closed.
        static const std::set<std::string> kOverlays{"DialogWindow", "QuestPanel",
                                                     "Settings",     "FightStartPanel",
                                                     "SelectStand",  "SelectTehcnic"};
        std::vector<std::string> out;
        for (size_t i = 0; i < gui().child_count(); ++i) {
            engine::Node* n = gui().child(i);
            if (kOverlays.count(n->name()) && !n->is_queued_for_deletion())
                out.push_back(n->name());
        }
        return out;
    }
    // A tap on the middle of a button of the menu grid.
    void press(const std::string& grid_button) {
        // The rectangle is read at the time of the press, so the tap follows the layout of
        // whichever HUD is loaded.
        const engine::Vec2 at =
            gui_as<engine::Control>("HudGrid/" + grid_button)->global_rect().center();
        h.tap(at.x, at.y);
    }
    // The group must exist in the loaded HUD, because the pointer is used at once.
    bool shown(const std::string& group) { return gui_as<engine::CanvasItem>(group)->visible(); }
};

TEST_F(HudCanvas, EachRequestOpensItsOverlayOnceAndIsCleared) {
    struct Case {
        bool General::*request;
        std::vector<std::string> opened;
    } cases[] = {
        {&General::dialog_create_signal, {"DialogWindow"}},
        {&General::signal_create_fight_panel, {"FightStartPanel"}},
    };
    for (const Case& c : cases) {
        enter_arena();
        g.*c.request = true;
        h.step();
        EXPECT_FALSE(g.*c.request);
        // Three more ticks give a request that was not really cleared the chance to open a second
        // overlay, which would show up as an extra name.
        h.step(3);
        EXPECT_EQ(overlays(), c.opened);
    }
    // Both in one tick: the dialog window first.
    enter_arena();
    // The flags are raised in the opposite order to the expected result, so the order found is the
    // HUD's own and not the order of the requests.
    g.signal_create_fight_panel = true;
    g.dialog_create_signal = true;
    h.step();
    EXPECT_EQ(overlays(), (std::vector<std::string>{"DialogWindow", "FightStartPanel"}));
}

TEST_F(HudCanvas, ARequestWhoseOverlayIsMissingOpensNothingAndIsCleared) {
    enter_arena();
    // The paths are replaced after the HUD has entered the scene, so the test relies on them being
    // read when an overlay is opened.
    gui().dialog_window_scene = "Test/Hud/NoSuchWindow";
    gui().settings_scene = "Test/Hud/NoSuchSettings";
    g.dialog_create_signal = true;
    h.step();
    press("SettingsButton");
    EXPECT_FALSE(g.dialog_create_signal);
    EXPECT_EQ(overlays(), std::vector<std::string>{});
    EXPECT_FALSE(g.player_block_all) << "no overlay is there to let the player go again";
}

TEST_F(HudCanvas, ButtonsOpenTheirOverlaysOnlyThroughTheirGates) {
    struct Case {
        const char* button;
        const char* overlay;
        bool General::*raised;    // raised with the overlay
        bool General::*refusing;  // a flag under which the button does nothing
    } cases[] = {
        {"SettingsButton", "Settings", &General::settings_activate, &General::quest_panel_activate},
        {"SettingsButton", "Settings", &General::settings_activate, &General::is_invent_show},
        {"SelectStandButton", "SelectStand", &General::stands_panel_activate, &General::time_stop},
        {"SelectStandButton", "SelectStand", &General::stands_panel_activate,
         &General::player_attack_activate},
        {"SelectTehcnicButton", "SelectTehcnic", &General::stands_panel_activate,
         &General::sorvane_enabled},
        {"SelectTehcnicButton", "SelectTehcnic", &General::stands_panel_activate,
         &General::stands_panel_activate},
    };
    for (const Case& c : cases) {
        enter_arena();
        // In the last row the refusing flag and the raised flag are the same one. It is set by
        // hand and blocks the first press, is lowered, and must then be true again through the
        // second press.
        g.*c.refusing = true;
        press(c.button);
        EXPECT_EQ(overlays(), std::vector<std::string>{}) << c.button;
        g.*c.refusing = false;
        press(c.button);
        EXPECT_EQ(overlays(), std::vector<std::string>{c.overlay}) << c.button;
        EXPECT_TRUE(g.*c.raised) << c.button;
        // Lowered by hand so that nothing an overlay raised carries over: stands_panel_activate,
        // raised by one row, is the gate of another.
        g.*c.raised = false;
        g.player_block_all = false;
    }
    // The settings freeze the player; they open over an open quick panel.
    enter_arena();
    press("SelectStandButton");
    press("SettingsButton");
    EXPECT_EQ(overlays(), (std::vector<std::string>{"SelectStand", "Settings"}));
    EXPECT_TRUE(g.player_block_all);
}

TEST_F(HudCanvas, NoQuickPanelWhileAChargedBubbleCharges) {
    enter_arena();
    // This gate is a running timer and not a flag of General, so the test starts the timer itself.
    // The one-second step further down has to outlast it before the second press can open the
    // panel.
    auto* timer = gui_as<engine::Timer>("Right_Less/TouchScreenButton4/BubbleOstravelTimer");
    ASSERT_NE(timer, nullptr);
    timer->start();
    press("SelectStandButton");
    EXPECT_EQ(overlays(), std::vector<std::string>{});
    h.step_seconds(1.0);
    press("SelectStandButton");
    EXPECT_EQ(overlays(), std::vector<std::string>{"SelectStand"});
}

TEST_F(HudCanvas, TheQuestToggleOpensAndClosesTheList) {
    enter_arena();
    // Two toggles before a single tick must leave the list closed and its flag down. The third
    // makes the count odd, and the list is there after the next tick.
    gui()._on_QuestButton_quest_activate();
    gui()._on_QuestButton_quest_activate();
    h.step();
    EXPECT_EQ(overlays(), std::vector<std::string>{});
    EXPECT_FALSE(g.quest_panel_activate);
    gui()._on_QuestButton_quest_activate();
    h.step();
    EXPECT_EQ(overlays(), std::vector<std::string>{"QuestPanel"});
    EXPECT_TRUE(g.quest_panel_activate);
}

TEST_F(HudCanvas, TheMainMenuButtonLeavesUnlessAPanelIsOpenOrThePlayerFrozen) {
    enter_arena();
    // Each gate is raised alone, first the frozen player and then the open panel. One check of the
    // empty call list after both presses covers the two refusals.
    g.player_block_all = true;
    press("MenuButton");
    g.player_block_all = false;
    g.stands_panel_activate = true;
    press("MenuButton");
    EXPECT_EQ(transition->calls, Calls{});
    g.stands_panel_activate = false;
    g.dialog_activate = true;  // the menu button does not look at the dialog
    press("MenuButton");
    // Exactly one entry means that the refused presses were dropped and not held back for later.
    // The string also checks the scene path and the kind of fade.
    EXPECT_EQ(transition->calls, Calls{"change_scene GeneralGameScenes/GeneralMenu Black"});
}

TEST_F(HudCanvas, TheMainMenuButtonReachesTheMainMenuThroughTheFade) {
    // Chosen before the arena is entered. With the recorder in place the call would only be
    // written down and the scene would never change.
    use_real_transition();
    enter_arena();
    press("MenuButton");
    h.step_seconds(3.0);
    EXPECT_EQ(h.scene_name(), "GeneralMenu");
}

TEST_F(HudCanvas, TheInventoryButtonIsRelayedToTheOverlay) {
    enter_arena();
    int relayed = 0;
    // The lambda refers to the local counter, so the presses must happen within this test. Two
    // presses must give 2, which shows that the relay is not used up by the first.
    gui().inventory_will_activate.connect(&gui(), [&] { ++relayed; });
    press("InventoryButton");
    press("InventoryButton");
    EXPECT_EQ(relayed, 2);
}

// The groups that each variant hides around the boss's rage scene, and the
// ones it brings back 8.5 s after the white screen.
TEST_F(HudCanvas, TheBossesRageHidesTheGroupsAndBringsBackAllButTheGrid) {
    // The two variants do not have the same groups: Right_Less and HudBar are checked only for the
    // arena, LeftUp only for training.
    const std::vector<std::string> arena{"Right_Less", "Left_Less", "Left_Center",
                                         "HudGrid",    "HudBar",    "JoystickV2"};
    const std::vector<std::string> training{"LeftUp", "Left_Less", "Left_Center", "HudGrid",
                                            "JoystickV2"};
    struct Case {
        const char* hud;
        std::vector<std::string> groups;
    } cases[] = {{kArenaHud, arena}, {kTrainingHud, training}};
    for (const Case& c : cases) {
        enter("VarkonEnemyArena", c.hud);
        // Drops whatever entering the scene wrote down, so that the single "End" expected later
        // can only come from the rage sequence.
        bars.clear();
        g.interface_disabled = true;  // the boss raises both
        g.rage_mod_white_screen_activate = true;
        // Raised in the same tick as the white screen to show that the request waits: it is still
        // up after this step and is served in the next one.
        g.dialog_create_signal = true;
        h.step();
        EXPECT_TRUE(g.dialog_create_signal) << "the white screen's tick serves nothing";
        g.rage_mod_white_screen_activate = false;  // the white screen lowers it
        h.step();
        EXPECT_FALSE(g.dialog_create_signal);
        for (const auto& group : c.groups) EXPECT_FALSE(shown(group)) << c.hud << " " << group;
        h.step_seconds(7.5);  // 7.5 s after the white screen: the bars leave
        EXPECT_EQ(bars, Calls{"End"}) << c.hud << ": the bars the boss brought leave";
        EXPECT_TRUE(g.interface_disabled);
        for (const auto& group : c.groups) EXPECT_FALSE(shown(group)) << c.hud << " " << group;
        // Together with the earlier 7.5 s this makes 8.5 s, plus the single tick stepped in
        // between, which is just enough for the groups to return.
        h.step_seconds(1.0);
        EXPECT_FALSE(g.interface_disabled);
        // The expected value is worked out per group: true for all but HudGrid, which has to stay
        // hidden.
        for (const auto& group : c.groups)
            EXPECT_EQ(shown(group), group != "HudGrid") << c.hud << " " << group;
    }
}

TEST_F(HudCanvas, TheTownHudHidesNothingForTheBoss) {
    enter_town();
    g.interface_disabled = true;
    g.rage_mod_white_screen_activate = true;
    // Nine seconds go past the 8.5 s at which the other variants bring their groups back. HudGrid
    // would still be hidden by then if the sequence had run, and the flag would be down.
    h.step_seconds(9.0);
    for (const char* group :
         {"Right_Less", "Left_Less", "Left_Center", "HudGrid", "HudBar", "JoystickV2"})
        EXPECT_TRUE(shown(group)) << group;
    EXPECT_TRUE(g.interface_disabled);
    EXPECT_EQ(bars, Calls{});
}

TEST_F(HudCanvas, ADeathSceneKeepsTheGroupsHiddenUntilTheSceneChanges) {
    enter_arena();
    // Only the hiding is asked for, without the white screen that starts the countdown to the
    // return. Ten seconds is longer than that countdown, so groups still hidden afterwards are not
    // merely waiting for it.
    g.interface_disabled = true;
    h.step();
    EXPECT_FALSE(shown("Right_Less"));
    EXPECT_FALSE(shown("JoystickV2"));
    h.step_seconds(10.0);
    EXPECT_FALSE(shown("Right_Less"));
}

}  // namespace
}  // namespace test
