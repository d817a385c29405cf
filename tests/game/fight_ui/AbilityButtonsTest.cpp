// The ability buttons: what a press of each (Zezid, slot) calls and starts,
// the gates that refuse a press, charges, barrages, the charged bubble's
// hold, and cooldowns that stand still with the frozen player.
#include <algorithm>

#include "engine/core/ClassDB.h"
#include "engine/render/Sprite.h"
#include "game/player/DamageGroup.h"
#include "game/player/abilities/AbilityTable.h"
#include "tests/game/fight_ui/AbilityFixture.h"

namespace test {
namespace {

using game::General;

// Gives these tests a suite name of their own; the scene, the buttons and the recorded calls come
// from AbilityFixture.
class AbilityButtons : public AbilityFixture {};

// Walks the whole ability table through real presses and compares the complete lists of calls, so
// an extra handler fails a row just as a missing one does.
TEST_F(AbilityButtons, EachRowCallsItsHandlersAndTheEnemyAndStartsItsCooldown) {
    struct Case {
        int64_t stand;
        int slot;
        bool marked;  // a bomb or an echo seal sits on the enemy
        Calls player;
        Calls enemy;
        const char* cooldown;  // "" where the handler or the barrage's end starts it
    };
    // The empty cooldowns belong to the charges, the barrages and the handlers that start one
    // later. Only slot 1 of Zezid 6 and of Zezid 11 changes with the mark: the seal turns the
    // player's call into one on the enemy, and the bomb swaps the short cooldown for the full one
    // and calls both sides.
    const Case cases[] = {
        {1, 1, false, {"knife_kv"}, {}, ""},
        {1, 2, false, {"tessivar_kv"}, {"enemy_timer_timestop_kv"}, "KD_TimeStop_KV"},
        {1, 3, false, {"barrage_kv_attack"}, {}, ""},
        {2, 1, false, {"barrage_ob_attack"}, {}, ""},
        {2, 2, false, {"sorvane_vfx_spawn"}, {}, "KD_Sorvane_OB"},
        {2, 3, false, {"ob_pinnox_go"}, {}, "KD_Pinnox_OB"},
        {3, 1, false, {"health_up_pb_activate"}, {}, ""},
        {3, 2, false, {"barrage_pb_attack"}, {}, ""},
        {3, 3, false, {"pb_tree_spawn"}, {}, "KD_Tree_PB"},
        {4, 1, false, {"tea_go"}, {}, "KD_Tea_G1"},
        {4, 2, false, {"spin_nail_go"}, {}, "KD_SpinNail_G1"},
        {5, 1, false, {"tea_go"}, {}, "KD_Tea_G2"},
        {5, 2, false, {"garrowin2_hole_go"}, {}, ""},
        {5, 3, false, {"spin_nail_go"}, {}, "KD_SpinNail_G2"},
        {6, 1, false, {"mundrel_glush_go"}, {}, "KD_Glush_M1"},
        {6, 1, true, {}, {"ohlushenie_m1_enemy"}, "KD_Glush_M1"},
        {6, 2, false, {"barrage_m1_attack"}, {}, ""},
        {8, 1, false, {"time_erase_dm"}, {}, "KD_TimeErase_DM"},
        {8, 2, false, {"chop_attack_dm"}, {}, ""},
        {8, 3, false, {"sorvane_vfx_spawn"}, {}, "KD_Sorvane_DM"},
        {9, 1, false, {"tea_go"}, {}, "KD_Tea_G3"},
        {9, 2, false, {"garrowin_3_hole_go"}, {}, "KD_Hole_G3"},
        {9, 3, false, {"garrowin_3_bd_go"}, {}, "KD_SpinNail_G3"},
        {10, 1, false, {"bubble_brs"}, {}, ""},
        {10, 2, false, {"ostravel_bubble_brs_start"}, {}, "KD_BubbleOstravel_BRS_Start"},
        {10, 3, false, {"barrage_brs_attack"}, {}, ""},
        {11, 1, false, {"cv_bomb_go"}, {}, "KD_Boom_CV_Mini"},
        {11, 1, true, {"kaboom_cv_enemy"}, {"kaboom_cv_enemy"}, "KD_Boom_CV"},
        {11, 2, false, {"coin_cv_go"}, {}, "KD_Coin_CV"},
        {11, 3, false, {"grv_cv_go"}, {}, "KD_GRV_CV"},
        {12, 1, false, {"mundrel_fire_go"}, {}, "KD_Fire_M2"},
        {12, 2, false, {"mundrel_ice_go"}, {}, "KD_Ice_M2"},
        {12, 3, false, {"mundrel_wind_go"}, {}, "KD_Wind_M2"},
        {13, 1, false, {"barrage_obkv_attack"}, {}, ""},
        {13, 2, false, {"tessivar_ob"}, {"enemy_timer_timestop_ob"}, "KD_TimeStop_OB"},
        {13, 3, false, {"obkv_balls_attack"}, {}, ""},
        {14, 1, false, {"zabble_pf_go"}, {}, "KD_Zabble_PF"},
        {14, 2, false, {"cringe_pf_go"}, {"cringe_pf_go"}, "KD_Cringe_PF"},
        {14, 3, false, {"tessivar_pf"}, {"enemy_timer_timestop_pf"}, "KD_TS_PF"},
        // Slots without an ability do nothing.
        {0, 1, false, {}, {}, ""},
        {7, 2, false, {}, {}, ""},
        {4, 3, false, {}, {}, ""},
        {6, 3, false, {}, {}, ""},
    };
    for (const Case& c : cases) {
        // Every row enters the arena anew, so that the calls and the cooldown of the row before
        // cannot count for this one.
        enter_ready("DefaultEnemyArena");
        g.stand_number = c.stand;
        // Both marks are set together, as each Zezid concerned reacts to its own: a row needs no
        // field to say which one it means.
        g.bomb_enemy_activated = g.simvol_enemy_activated = c.marked;
        press(c.slot);
        const std::string row = std::to_string(c.stand) + "/" + std::to_string(c.slot);
        EXPECT_EQ(player->calls, c.player) << row;
        EXPECT_EQ(enemy->calls, c.enemy) << row;
        EXPECT_EQ(cooldown(c.slot), c.cooldown) << row;
        // Holds for the slots without an ability too: the button notes the finger whether or not
        // the press does anything.
        EXPECT_TRUE(button(c.slot).pressed_activate) << row;
    }
}

TEST_F(AbilityButtons, APressSetsTheFlagsOfItsRow) {
    struct Case {
        int64_t stand;
        int slot;
        // Names the flag by a pointer to member, so one loop can read a different field for each
        // row. Null means that the row checks the attack count alone.
        bool General::*flag;
        int64_t attacks;  // added to `count_attacks`
    };
    const Case cases[] = {
        {1, 1, nullptr, 1},
        {1, 2, &General::time_stop, 0},
        {1, 3, &General::barrage_activate, 0},
        {2, 2, &General::sorvane_enabled, 0},
        {8, 1, &General::time_erase, 0},
        {8, 2, nullptr, 1},
        {10, 1, nullptr, 1},
        {10, 2, &General::is_bubble_ostravel_activate, 1},
        {14, 3, &General::time_stop, 0},
    };
    for (const Case& c : cases) {
        enter_ready("DefaultEnemyArena");
        g.stand_number = c.stand;
        // Set to 0 after entering, so that the count below is exactly what this press added.
        g.count_attacks = 0;
        press(c.slot);
        const std::string row = std::to_string(c.stand) + "/" + std::to_string(c.slot);
        if (c.flag) {
            EXPECT_TRUE(g.*c.flag) << row;
        }
        EXPECT_EQ(g.count_attacks, c.attacks) << row;
    }
    // The last row was a time stop, which leaves the enemy's time scale at 1. Only the time erase
    // of Zezid 8 lowers it, to 0.1.
    EXPECT_DOUBLE_EQ(g.enemy_time_scale, 1.0);
    enter_ready("DefaultEnemyArena");
    g.stand_number = 8;
    press(1);
    EXPECT_DOUBLE_EQ(g.enemy_time_scale, 0.1);
    // The tree's target mark hides at the press.
    g.stand_number = 3;
    press(3);
    EXPECT_FALSE(g.metka_tree_enabled);
}

// A refused press must leave no trace: no call on either side, the same cooldown and the same
// attack count. Most rows use slot 1 of Zezid 4, a plain ability, so that the gate under test is
// the only thing in the way.
TEST_F(AbilityButtons, EachGateRefusesAPressWithoutChangingAnything) {
    struct Case {
        const char* what;
        int64_t stand;
        int slot;
        bool General::*flag;  // set to `shut`, or null for the special set-ups below
        // The value that closes the gate. Some flags refuse when true, like `dashed`, others when
        // false, like `dostup_combo`, and the reset at the end of the loop uses the opposite
        // value.
        bool shut;
    };
    const Case cases[] = {
        {"panel open", 4, 1, &General::stands_panel_activate, true},
        {"summon running", 4, 1, &General::stand_activate_activated, true},
        {"barrage running", 4, 1, &General::barrage_activate, true},
        {"combo closed", 4, 1, &General::dostup_combo, false},
        {"enemy combo", 4, 1, &General::player_block_attack, true},
        {"dashing", 4, 1, &General::dashed, true},
        {"hit", 4, 1, &General::attacked, true},
        {"boss time stop", 4, 1, &General::enemy_time_stop, true},
        {"cutscene", 4, 1, &General::enemy_cutscene_activate, true},
        {"blocking", 4, 1, &General::blocked, true},
        {"frozen", 4, 1, &General::player_block_all, true},
        {"Zezid hidden", 2, 3, &General::stand_activated, false},
        {"attack step", 2, 3, &General::player_attack_activate, true},
        {"bubble held", 10, 1, &General::is_bubble_ostravel_activate, true},
        {"bubble held", 10, 3, &General::is_bubble_ostravel_activate, true},
        {"full health", 3, 1, nullptr, false},
        {"no nail", 4, 2, nullptr, false},
        {"50 arms", 1, 3, nullptr, false},
        {"cooling down", 4, 1, nullptr, false},
        {"homing bomb out", 11, 3, &General::grv_activated, true},
    };
    for (const Case& c : cases) {
        enter_ready("DefaultEnemyArena");
        g.stand_number = c.stand;
        const std::string what = c.what;
        if (c.flag) g.*c.flag = c.shut;
        if (what == "full health") g.heart_points = g.hp_max;
        if (what == "no nail") std::fill(g.nail_count.begin(), g.nail_count.end(), 0);
        if (what == "50 arms") g.arm_barrage_count = 50;
        // The cooldown comes from a real first press, so in this row it is the second press that
        // has to be refused.
        if (what == "cooling down") press(c.slot);
        h.step();  // the upkeep sees the set-up
        // Read after the step, because the set-up can change the animation by itself: with the
        // homing bomb out the button already shows "Disabled", and that is no effect of the press.
        const std::string before = cooldown(c.slot);
        // Drops the call made by the first press of the cooling down row, which would otherwise
        // look like a call of the refused one.
        player->calls.clear();
        const int64_t attacks = g.count_attacks;
        press(c.slot);
        EXPECT_EQ(player->calls, Calls{}) << what;
        EXPECT_EQ(enemy->calls, Calls{}) << what;
        EXPECT_EQ(cooldown(c.slot), before) << what;
        EXPECT_EQ(g.count_attacks, attacks) << what;
        // A refusal stops the ability, not the button: it still counts as pressed.
        EXPECT_TRUE(button(c.slot).pressed_activate) << what;
        // Opens the gate again and refills the nails, since `g` goes on to the next row and a flag
        // left shut or an empty stock could refuse that press for the wrong reason.
        if (c.flag) g.*c.flag = !c.shut;
        g.nail_count.assign(10, 1);
    }
}

// The count goes 3, 2, 1 without a cooldown. The third press starts the cooldown and puts the
// count back to 3 at once, not when the cooldown ends.
TEST_F(AbilityButtons, EveryThirdChargeStartsTheCooldownAndRefills) {
    struct Case {
        int64_t stand;
        int slot;
        const char* cooldown;
        // Each ability has a counter of its own on the button, so the row names which one to read.
        int64_t game::DopButton::*count;
    };
    const Case cases[] = {
        {1, 1, "KD_Knife_KV", &game::DopButton::knife_count},
        {13, 3, "KD_Balls_OBKV", &game::DopButton::balls_obkv_count},
    };
    for (const Case& c : cases) {
        enter_ready("DefaultEnemyArena");
        g.stand_number = c.stand;
        game::DopButton& b = button(c.slot);
        for (int64_t left : {2, 1}) {
            press(c.slot);
            EXPECT_EQ(b.*c.count, left);
            EXPECT_EQ(cooldown(c.slot), "");
        }
        press(c.slot);
        EXPECT_EQ(cooldown(c.slot), c.cooldown);
        EXPECT_EQ(b.*c.count, 3);
        player->calls.clear();
        press(c.slot);  // refused while cooling down
        EXPECT_EQ(player->calls, Calls{});
        // Waits for the whole length of the cooldown now playing, read from the animation itself,
        // so the test does not depend on how long it is.
        h.step_seconds(b.cooldown()->current_length());
        EXPECT_TRUE(b.is_ready());
        press(c.slot);  // the first of three again
        EXPECT_EQ(b.*c.count, 2);
        EXPECT_EQ(cooldown(c.slot), "");
    }
}

// A barrage ends in two ways. After a release it lasts until its 0.3 s have passed, then stops
// without a cooldown and keeps its count of arms. At 50 arms it stops on the next tick, starts the
// cooldown and sets the count to 0.
TEST_F(AbilityButtons, ABarrageEndsAtFiftyArmsWithItsCooldownAndOnReleaseWithout) {
    g.stand_number = 1;
    press(3);
    ASSERT_TRUE(g.barrage_activate);
    // The arms are set by hand here and below, so the limit is reached without waiting for the
    // player to throw them.
    g.arm_barrage_count = 30;
    release(3);
    h.step_seconds(0.25);
    EXPECT_TRUE(g.barrage_activate) << "arms keep coming for 0.3 s";
    // Changed after the release and before the end, to show that nothing puts the count back: the
    // 33 must still be there when the barrage is over. The 0.25 s and 0.1 s together pass the 0.3
    // s.
    g.arm_barrage_count = 33;
    h.step_seconds(0.1);
    EXPECT_FALSE(g.barrage_activate);
    EXPECT_EQ(cooldown(3), "");
    EXPECT_EQ(g.arm_barrage_count, 33) << "the next barrage continues the count";
    press(3);
    ASSERT_TRUE(g.barrage_activate);
    g.arm_barrage_count = 50;
    h.step();
    EXPECT_FALSE(g.barrage_activate);
    EXPECT_EQ(cooldown(3), "KD_Barrage_KV");
    EXPECT_EQ(g.arm_barrage_count, 0);
}

// Unlike a release, a hit leaves no 0.3 s of further arms: the barrage is over on the next tick.
// The 20 arms stay, so the next barrage goes on from them.
TEST_F(AbilityButtons, AHitEndsEveryBarrageAtOnceWithoutCooldown) {
    // Pairs of Zezid and slot, one for each barrage in the table of the first test. A new barrage
    // has to be added here by hand.
    const std::pair<int64_t, int> barrage_slots[] = {{1, 3}, {2, 1},  {3, 2},
                                                     {6, 2}, {10, 3}, {13, 1}};
    for (const auto& [stand, slot] : barrage_slots) {
        enter_ready("DefaultEnemyArena");
        g.stand_number = stand;
        press(slot);
        ASSERT_TRUE(g.barrage_activate) << stand;
        g.arm_barrage_count = 20;
        g.attacked = true;
        h.step();
        // Lowered before the checks, as a flag left up would make the next row's press a refused
        // one and fail its assertion.
        g.attacked = false;
        EXPECT_FALSE(g.barrage_activate) << stand;
        EXPECT_EQ(cooldown(slot), "") << stand;
        EXPECT_EQ(g.arm_barrage_count, 20) << stand;
    }
}

// The barrage was started from slot 1, yet all three buttons get its cooldown when the enemy's
// health reaches 0. In the training arena the same health ends nothing, because there the health
// is no sign that a fight is over.
TEST_F(AbilityButtons, AFightOverOutsideTrainingEndsTheBarrageOnEveryShownButton) {
    g.stand_number = 2;
    press(1);
    g.enemy_health = 0;
    h.step();
    EXPECT_FALSE(g.barrage_activate);
    for (int slot : {1, 2, 3}) EXPECT_EQ(cooldown(slot), "KD_Barrage_OB") << slot;
    // Restored before the next arena is entered, so that the second press does not meet a fight
    // that already looks finished.
    g.enemy_health = 100;
    enter_ready("TrainingArena");
    g.stand_number = 2;
    press(1);
    g.enemy_health = 0;
    h.step();
    EXPECT_TRUE(g.barrage_activate);
    g.enemy_health = 100;
}

// The hold lasts between 0.9 s and 1 s. The press calls the start handler and the finished hold
// calls the one that fires; letting go earlier fires nothing and starts the Restart cooldown.
TEST_F(AbilityButtons, TheChargedBubbleFiresAfterAFullHoldAndEveryLaterHoldToo) {
    g.stand_number = 10;
    game::DopButton& b = button(2);
    // Released at 0.5 s: nothing is fired, the charging bubble pops.
    press(2);
    h.step_seconds(0.5);
    release(2);
    EXPECT_EQ(cooldown(2), "KD_BubbleOstravel_BRS_Restart");
    // A signal to the charging bubble that goes down again by itself, and is checked to be down
    // 0.5 s later. The flags of the hold and of the attack step must fall at the release already,
    // or the next press would be refused.
    EXPECT_TRUE(g.bubble_ost_stop);
    EXPECT_FALSE(g.is_bubble_ostravel_activate);
    EXPECT_FALSE(g.player_attack_activate);
    EXPECT_FALSE(b.bubble_ostravel_running());
    h.step_seconds(0.5);
    EXPECT_FALSE(g.bubble_ost_stop);
    // The Restart cooldown has to run out first, or the next press would be refused and the loop
    // would say nothing about the hold.
    h.step_seconds(b.cooldown()->current_length());
    // The hold timer is still the button's, so a later hold completes.
    for (int hold = 0; hold < 2; ++hold) {
        ASSERT_TRUE(b.is_ready());
        player->calls.clear();
        press(2);
        h.step_seconds(0.9);
        EXPECT_EQ(player->calls, Calls{"ostravel_bubble_brs_start"});
        h.step_seconds(0.1);
        EXPECT_EQ(player->calls, (Calls{"ostravel_bubble_brs_start", "ostravel_bubble_brs"}));
        EXPECT_FALSE(g.is_bubble_ostravel_activate);
        // The finger goes up only after the shot, and then the cooldown runs out, so the second
        // round starts from a ready button just as the first did.
        release(2);
        h.step_seconds(b.cooldown()->current_length());
    }
}

// The button goes on counting as pressed, since only a release ends that. The further second
// passes the moment at which the hold would have finished, so the list with the start handler
// alone shows that the timer was stopped and not just hidden.
TEST_F(AbilityButtons, AHitDuringTheHoldCancelsItButTheFingerKeepsTheButtonPressed) {
    g.stand_number = 10;
    press(2);
    h.step_seconds(0.5);
    g.attacked = true;
    h.step();
    g.attacked = false;
    EXPECT_FALSE(button(2).bubble_ostravel_running());
    EXPECT_EQ(cooldown(2), "KD_BubbleOstravel_BRS_Restart");
    EXPECT_TRUE(button(2).pressed_activate);
    h.step_seconds(1);
    EXPECT_EQ(player->calls, Calls{"ostravel_bubble_brs_start"});
}

TEST_F(AbilityButtons, CooldownsStandStillWhileThePlayerIsFrozen) {
    g.stand_number = 4;
    press(1);
    auto* anim = button(1).cooldown();
    h.step_seconds(1);
    // The position is taken after a second of cooldown, so that the check is about an animation
    // held in the middle and not about one that never began.
    const double at = anim->current_position();
    g.player_block_all = true;
    h.step_seconds(5);
    EXPECT_DOUBLE_EQ(anim->current_position(), at);
    g.player_block_all = false;
    // Runs what was left when the freeze began, with 0.1 s to spare. The 5 frozen seconds must not
    // count, and the cooldown must go on from where it stood and not from the start.
    h.step_seconds(anim->current_length() - at + 0.1);
    EXPECT_TRUE(button(1).is_ready());
}

TEST_F(AbilityButtons, TheSealOrTheBombOnTheEnemyChangesTheSlotOneIcon) {
    struct Case {
        int64_t stand;
        bool General::*mark;
        int plain, marked;
    };
    // Both marks lead to the same icon, 20, from a different plain one: 6 for the seal and 19 for
    // the bomb.
    const Case cases[] = {{6, &General::simvol_enemy_activated, 6, 20},
                          {11, &General::bomb_enemy_activated, 19, 20}};
    // The scene numbers its touch buttons from 3 for the abilities, so slot 1 is
    // TouchScreenButton3; the test of the icons below adds 2 to the slot for the same reason.
    auto& icon = *gui_as<engine::Sprite>("Right_Less/TouchScreenButton3/Icon");
    for (const Case& c : cases) {
        g.stand_number = c.stand;
        h.step();
        EXPECT_EQ(icon.frame, c.plain);
        g.*c.mark = true;
        h.step();
        EXPECT_EQ(icon.frame, c.marked);
        g.*c.mark = false;
    }
    // A landed seal cuts the seal's cooldown short, only on slot 1 of Zezid 6.
    g.stand_number = 6;
    press(1);
    // The first call goes to slot 2, which must ignore it and stay without a cooldown. The same
    // call on slot 1 replaces the long cooldown started by the press with the Mini one.
    button(2).mundrel_m1_simvol_end();
    EXPECT_EQ(cooldown(2), "");
    button(1).mundrel_m1_simvol_end();
    EXPECT_EQ(cooldown(1), "KD_Glush_M1_Mini");
}

TEST_F(AbilityButtons, IconsAndVisibilityFollowTheZezid) {
    struct Case {
        int64_t stand;
        // Icon frames for slots 1 to 3, in that order. Zezid 0 and 7 have no ability, so all their
        // buttons are hidden.
        int frames[3];  // -1: hidden
    };
    const Case cases[] = {
        {0, {-1, -1, -1}},  {1, {1, 4, 7}},   {2, {7, 28, 16}},  {3, {0, 7, 15}},
        {4, {2, 11, -1}},   {5, {2, 8, 11}},  {6, {6, 7, -1}},   {7, {-1, -1, -1}},
        {8, {3, 5, 12}},    {9, {2, 13, 14}}, {10, {9, 10, 7}},  {11, {19, 18, 17}},
        {12, {27, 26, 25}}, {13, {7, 4, 29}}, {14, {22, 21, 4}},
    };
    for (const Case& c : cases) {
        g.stand_number = c.stand;
        h.step();
        for (int slot = 1; slot <= 3; ++slot) {
            const int want = c.frames[slot - 1];
            EXPECT_EQ(button(slot).visible(), want >= 0) << c.stand << "/" << slot;
            auto* icon = gui_as<engine::Sprite>("Right_Less/TouchScreenButton" +
                                                std::to_string(slot + 2) + "/Icon");
            // The icon of a hidden button is not compared, as its frame may be whatever the last
            // Zezid left there.
            if (want >= 0) {
                EXPECT_EQ(icon->frame, want) << c.stand << "/" << slot;
            }
        }
    }
}

// While the bomb flies the button shows "Disabled". That animation is not dropped when the bomb is
// gone: the button stays unready until it has played to its end, and only then does a press call
// the handler.
TEST_F(AbilityButtons, TheHomingBombDisablesItsButtonUntilDisabledHasEnded) {
    g.stand_number = 11;
    g.grv_activated = true;
    h.step();
    EXPECT_EQ(cooldown(3), "Disabled");
    g.grv_activated = false;
    h.step();
    EXPECT_FALSE(button(3).is_ready());
    h.step_seconds(button(3).cooldown()->current_length());
    EXPECT_TRUE(button(3).is_ready());
    press(3);
    EXPECT_EQ(player->calls, Calls{"grv_cv_go"});
}

// The two flags have opposite senses. The tree's mark is true while its button is ready, and the
// coin's flag is true while its button cools down, so each changes the other way at a press.
TEST_F(AbilityButtons, TheTreeAndCoinMarksFollowTheirButtonsReadiness) {
    g.stand_number = 3;
    h.step();
    EXPECT_TRUE(g.metka_tree_enabled);
    press(3);
    h.step();
    EXPECT_FALSE(g.metka_tree_enabled);
    g.stand_number = 11;
    h.step();
    EXPECT_FALSE(g.coin_cv_kd_enabled);
    press(2);
    h.step();
    EXPECT_TRUE(g.coin_cv_kd_enabled);
}

// Checks the ability table against the damage groups in both directions: a group named by an
// ability must exist, and a group that exists must be joined by an ability or stand in one of the
// two lists below. A new group fails here until it has a place.
TEST(AbilityTable, EveryGroupAnAbilityJoinsExistsAndEveryGroupHasACarrier) {
    std::vector<std::string_view> joined;
    for (const game::AbilityRow& row : game::ability_rows())
        for (std::string_view group : row.groups) {
            // An empty name is an unused place in the row, not a group to be looked up.
            if (group.empty()) continue;
            EXPECT_NE(game::find_damage_group(group), nullptr)
                << row.stand << "/" << row.slot << " joins " << group;
            joined.push_back(group);
        }
    // Carried by the basic blows, the strong blow and the spin technique, not by an ability.
    namespace dg = game::damage_group;
    const std::string_view basic[] = {dg::StandAttack,
                                      dg::StandAttackBig,
                                      dg::AttackPlayerArea,
                                      dg::AttackPlayerAreaBig,
                                      dg::AttackPlayerAreaBigSpin,
                                      dg::DefaultNail,
                                      dg::GoldNail,
                                      dg::Mundrel1t1,
                                      dg::Mundrel1t2,
                                      dg::Mundrel1t3,
                                      dg::Mundrel1t4,
                                      dg::Mundrel1t5,
                                      dg::MundrelBigAttack,
                                      dg::SpinBall};
    // Read by the intake only: nothing of the player's side makes them.
    const std::string_view uncarried[] = {dg::BigNail, dg::BiggestExplosion};
    // One search for both kinds of list, the vector gathered above and the two plain arrays.
    auto in = [](auto& list, std::string_view name) {
        return std::find(std::begin(list), std::end(list), name) != std::end(list);
    };
    for (const game::DamageGroupInfo& d : game::damage_groups()) {
        const bool by_ability = in(joined, d.name);
        EXPECT_TRUE(by_ability || in(basic, d.name) || in(uncarried, d.name))
            << d.name << " has no carrier";
        // Being in the second list does not mean having no carrier kind: BigNail is the one group
        // marked None, while BiggestExplosion still has to state a kind.
        EXPECT_EQ(d.carrier.kind == game::CarrierKind::None, d.name == dg::BigNail) << d.name;
    }
}

// A misspelt handler name in the table would make a button that silently does nothing.
TEST(AbilityTable, EveryHandlerTheTableCallsIsAMethodOfThePlayer) {
    // Looks the player's class up by name at run time, as the table holds its handlers as plain
    // names that no compiler checks. The assertion comes first because the loop uses the pointer.
    const engine::ClassInfo* player = engine::ClassDB::find("GGPlayer");
    ASSERT_NE(player, nullptr);
    size_t handlers = 0;
    for (const game::AbilityRow& row : game::ability_rows())
        for (const game::AbilityStep& step : row.steps) {
            // Only these steps name a method of the player; the names in other steps mean
            // something else and would fail the lookup.
            if (step.op != game::AbilityOp::Player) continue;
            ++handlers;
            EXPECT_NE(player->method(step.name), nullptr)
                << row.stand << "/" << row.slot << " calls " << step.name;
        }
    // Guards the loop itself: with an empty table, or with no step of this kind, it would check
    // nothing and pass.
    EXPECT_GT(handlers, 30u);
    // Shows that an unknown name really gives null, without which the check in the loop could
    // never fail.
    EXPECT_EQ(player->method("no_such_handler"), nullptr);
}

}  // namespace
}  // namespace test
