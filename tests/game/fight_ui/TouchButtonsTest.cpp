// The touch buttons: the call each makes on the player and the gates in
// front of it, and the cooldowns the player starts on them.
#include "game/fight_ui/DopButton.h"
#include "game/fight_ui/TechnicButton.h"
#include "tests/game/fight_ui/HudFixture.h"
#include "tests/support/CallExisting.h"

namespace test {
namespace {

using Calls = std::vector<std::string>;
using game::General;

// The constructor has already entered the arena when a test body starts, so its HUD stands ready.
// A test that needs the town enters it itself and replaces the arena.
class TouchButtons : public HudFixture {
protected:
    TouchButtons() { enter_arena(); }
    // The player calls a button back by its path, as the player node does.
    void player_calls(const std::string& path, const std::string& method) {
        // The caller passes the bare button name, such as "DopButton". The prefix names the arena
        // scene, so this works only while DefaultEnemyArena is the one entered.
        call_existing(h.tree().root()->get_node("/root/DefaultEnemyArena/GUI/Right_Less/" + path),
                      method);
    }
};

TEST_F(TouchButtons, EachPressCallsItsPlayerMethodUnlessItsGateIsShut) {
    struct Case {
        const char* button;
        const char* method;   // called on an open gate
        // A pointer to a member lets one loop raise and lower a different flag in each row.
        bool General::*shut;  // a flag that shuts the gate, or null for none
    };
    const Case cases[] = {
        {"Right_Less/TouchScreenButton", "on_dash_activate", &General::dialog_activate},
        {"Right_Less/TouchScreenButton", "on_dash_activate", &General::blocked},
        {"Right_Less/TextureButton3", "on_attack_activate", &General::barrage_activate},
        {"Right_Less/TextureButton3", "on_attack_activate", &General::stands_panel_activate},
        {"Right_Less/BigAttackTextureButton", "on_attack_activate_big",
         &General::player_block_attack},
        {"Right_Less/BigAttackTextureButton", "on_attack_activate_big", &General::attacked},
        {"Right_Less/DopButton", "spin_default_go", &General::is_bubble_ostravel_activate},
        {"Right_Less/DopButton", "spin_default_go", &General::blocked},
        {"Left_Less/StandActivateButton", "on_stand_activate", nullptr},
        {"Left_Less/ActivateItemButton", "on_item_activate", nullptr},
    };
    // Without a chosen technique the DopButton is hidden and a tap on it calls nothing, so its
    // rows below need both the number and a tick.
    g.techic_number = 1;
    h.step();  // the technique button shows itself
    // Each row first presses with the gate open. That proves the button can be hit, so the silence
    // in the second half comes from the flag and not from a missed tap.
    for (const Case& c : cases) {
        player->calls.clear();
        tap(c.button);
        EXPECT_EQ(player->calls, Calls{c.method}) << c.button;
        if (!c.shut) continue;
        player->calls.clear();
        g.*c.shut = true;
        tap(c.button);
        EXPECT_EQ(player->calls, Calls{}) << c.button << " with its gate shut";
        // The flag goes down again before the next row, whose first press expects an open gate.
        // "blocked", for one, shuts both the dash and the technique.
        g.*c.shut = false;
    }
    // The frozen player's gates stay the player's own for the summon and item buttons.
    g.player_block_all = true;
    // Both buttons are tapped but one call is expected: the summon still reaches the player while
    // the attack is stopped at the button.
    player->calls.clear();
    tap("Left_Less/StandActivateButton");
    tap("Right_Less/TextureButton3");
    EXPECT_EQ(player->calls, Calls{"on_stand_activate"});
}

TEST_F(TouchButtons, AttacksWaitForTheComboToLetTheNextStepThrough) {
    // This one flag holds back the plain and the big attack alike, so both taps are made before
    // the single check.
    g.dostup_combo = false;
    tap("Right_Less/TextureButton3");
    tap("Right_Less/BigAttackTextureButton");
    EXPECT_EQ(player->calls, Calls{});
}

TEST_F(TouchButtons, ATechniqueButtonShowsOnlyWithATechniqueChosen) {
    auto& button = *gui_as<game::TechnicButton>("Right_Less/DopButton");
    // The button works out its visibility in its tick, so each change of the technique number
    // needs a step before it can be read.
    h.step();
    EXPECT_FALSE(button.visible());
    tap("Right_Less/DopButton");
    EXPECT_EQ(player->calls, Calls{});
    g.techic_number = 1;
    h.step();
    EXPECT_TRUE(button.visible());
    EXPECT_EQ(gui_as<engine::Sprite>("Right_Less/DopButton/Icon")->frame, 0);
}

TEST_F(TouchButtons, AHeldBlockButtonStartsTheBlockOnceADashEndsAndAsksNoMoreWhileBlocking) {
    const engine::Vec2 at = centre_of("Right_Less/TouchScreenButton2");
    g.dashed = true;
    // The finger stays down across the whole test, so what follows comes from the button asking on
    // its own and not from new presses.
    h.touch().down(0, at);
    h.step(5);
    EXPECT_EQ(player->calls, Calls{});
    g.dashed = false;
    // The first tick after the dash is enough: the held finger needs no second press.
    h.step();
    EXPECT_EQ(player->calls, Calls{"block"});
    g.blocked = true;  // as the player's block does
    h.step(5);
    EXPECT_EQ(player->calls, Calls{"block"});
    h.touch().up(0);
    h.step();
}

TEST_F(TouchButtons, ABrokenBlockShowsItsCooldownThroughoutAndRefusesTheBlock) {
    g.block_glush->one_shot = true;  // as a broken block starts it
    g.block_glush->start(5.0);
    const engine::Vec2 at = centre_of("Right_Less/TouchScreenButton2");
    h.touch().down(0, at);
    // The finger is held from the start of the break. The half second moves the samples to 0.5,
    // 1.5, 2.5, 3.5 and 4.5 s, away from the whole seconds where one animation hands over to the
    // next.
    h.step_seconds(0.5);
    for (int second = 0; second < 5; ++second) {
        // Sampled between the ticks on which one "KD" ends and the next begins.
        EXPECT_EQ(cooldown_of("Right_Less/TouchScreenButton2"), "KD") << second;
        // The last stretch is shorter so that the loop ends at 0.5 + 4 x 1.0 + 0.4 = 4.9 s, still
        // inside the 5 s break, and the empty call list below covers nearly all of it.
        h.step_seconds(second < 4 ? 1.0 : 0.4);
    }
    EXPECT_EQ(player->calls, Calls{});
    h.step_seconds(1.0);  // the break is over and the last "KD" has run out
    // How many times the held button asked is left open, because nothing here raises "blocked" to
    // stop it after the first call.
    EXPECT_FALSE(player->calls.empty());
    h.touch().up(0);
    h.step();
}

TEST_F(TouchButtons, TheFifthCountedBlowCoolsTheAttackButtonDown) {
    // Which cooldown plays depends on the Zezid number, while the count that triggers it is five
    // in every row.
    struct Case {
        int64_t stand;
        const char* cooldown;
    } cases[] = {{0, "KD_3AttackCount"}, {6, "KD_MundrelAct1"}, {12, "KD_MundrelAct1"}};
    for (const Case& c : cases) {
        g.stand_number = c.stand;
        // Four blows are the last count without a cooldown. The tick proves it before the fifth is
        // set, so the trigger is pinned to five exactly.
        g.default_attack_count = 4;
        h.step();
        EXPECT_EQ(cooldown_of("Right_Less/TextureButton3"), "") << c.stand;
        g.default_attack_count = 5;
        h.step();
        EXPECT_EQ(cooldown_of("Right_Less/TextureButton3"), c.cooldown) << c.stand;
        // The button takes the count back to zero as it starts the cooldown. Left at five it would
        // start another as soon as this one ended.
        EXPECT_EQ(g.default_attack_count, 0);
        player->calls.clear();
        tap("Right_Less/TextureButton3");
        EXPECT_EQ(player->calls, Calls{}) << c.stand;
        h.step_seconds(1.5);  // the longer of the two has ended
        EXPECT_TRUE(gui_as<game::FightButton>("Right_Less/TextureButton3")->cooldown_idle());
        tap("Right_Less/TextureButton3");
        EXPECT_EQ(player->calls, Calls{"on_attack_activate"}) << c.stand;
        h.step_seconds(0.2);
    }
}

// Every cooldown the player starts by a button's path, and its freeze while
// the player is frozen.
TEST_F(TouchButtons, CooldownsThePlayerStartsFreezeWithThePlayerAndRunOnAfter) {
    // "entry" is the method the player calls on the button, and "cooldown" the animation it should
    // start, or empty where none is expected.
    struct Case {
        int64_t stand;
        const char* button;
        const char* entry;
        const char* cooldown;
    } cases[] = {
        {0, "TouchScreenButton", "kd_dash_start", "KD"},
        {0, "BigAttackTextureButton", "attack_kd_start", "KD"},
        {0, "DopButton", "technic_attack_kd", "KD_Ball_SPIN"},
        {1, "TouchScreenButton3", "first_attack_kd", "KD_Knife_KV"},
        {1, "TouchScreenButton4", "second_attack_kd", "KD_TimeStop_KV"},
        {11, "TouchScreenButton5", "three_attack_kd", "KD_GRV_CV"},
        {2, "TouchScreenButton3", "first_attack_kd", ""},  // Zezid 2 has no slot-1 cooldown
    };
    g.techic_number = 1;
    for (const Case& c : cases) {
        g.stand_number = c.stand;
        const std::string path = std::string("Right_Less/") + c.button;
        // The Zezid number is set before the call because the same entry gives different results
        // by it: first_attack_kd starts KD_Knife_KV for 1 and nothing for 2.
        player_calls(c.button, c.entry);
        h.step();
        EXPECT_EQ(cooldown_of(path), c.cooldown) << c.entry;
        if (std::string(c.cooldown).empty()) continue;
        auto* anim = gui_as<game::FightButton>(path)->cooldown();
        const double length = anim->current_length();
        // Ten ticks carry the animation away from its start, so a cooldown that was restarted by
        // the freeze would show a different position.
        h.step(10);
        const double before = anim->current_position();
        g.player_block_all = true;
        // 120 ticks are two seconds at 60 ticks a second. The position is compared as well as the
        // name, since a running animation would keep its name for a while.
        h.step(120);
        EXPECT_DOUBLE_EQ(anim->current_position(), before) << c.entry << " stands still";
        g.player_block_all = false;
        // The remaining time is counted from the frozen position, less 0.05 s. The cooldown must
        // still play there, and the 0.1 s after it crosses the end.
        h.step_seconds(length - before - 0.05);
        EXPECT_EQ(cooldown_of(path), c.cooldown) << c.entry << " runs on from where it stood";
        h.step_seconds(0.1);
        EXPECT_NE(cooldown_of(path), c.cooldown) << c.entry << " has ended";
    }
}

TEST_F(TouchButtons, TheQuestButtonRaisesItsRequestATenthOfASecondLater) {
    tap("Left_Center/QuestButton");  // two ticks of the six
    // The tap's two ticks and these four make six, a tenth of a second, and the panel is still
    // absent. The seventh tick brings it.
    h.step(4);
    EXPECT_EQ(gui_node("QuestPanel"), nullptr);
    h.step();
    EXPECT_NE(gui_node("QuestPanel"), nullptr);
    EXPECT_TRUE(g.quest_panel_activate);
    g.quest_panel_activate = false;
    // With a dialog open the same press is dropped. Twelve ticks pass, twice the delay, so a late
    // request would be caught too.
    g.dialog_activate = true;
    tap("Left_Center/QuestButton");
    h.step(10);
    EXPECT_FALSE(g.quest_panel_activate);
}

TEST_F(TouchButtons, TheTownsRunButtonKeepsRunningOnWhateverItIsPressed) {
    // Entering the town replaces the arena of the constructor, and the first tick already finds
    // running switched on before anything is pressed.
    enter_town();
    h.step();
    EXPECT_TRUE(g.run_activate);
    tap("RunButton");
    EXPECT_TRUE(g.run_activate);
    EXPECT_TRUE(gui_as<engine::CanvasItem>("RunButton/Graphic/On")->visible());
    EXPECT_FALSE(gui_as<engine::CanvasItem>("RunButton/Graphic/Off")->visible());
    tap("DialogButton");
    EXPECT_EQ(player->calls, Calls{"on_dialog_activate"});
}

}  // namespace
}  // namespace test
