// The town map's own buttons: the tree mini-game and equip buttons with their
// rules per HUD variant, and the Zezid collection button, which only the
// town's HUD carries.
#include "engine/render/Control.h"
#include "game/fight_ui/UserInterface.h"
#include "tests/game/fight_ui/HudFixture.h"

namespace test {
namespace {

using Calls = std::vector<std::string>;
using engine::Vec2;
using game::UserInterface;

// No scene is entered here, unlike in a fixture for one map: the tests set quests, items and
// counters first and then choose the map and the HUD variant.
class TownHud : public HudFixture {
protected:
    engine::Control& tree_button() {
        return *gui_as<engine::Control>("Right_Less/MiniGameTreeButton");
    }
    engine::Control& equip() { return *gui_as<engine::Control>("Right_Less/Equip"); }
    // The ID is a real number because quest steps have fractions: 2.1 is a step of its own beside
    // quest 2.
    void hold_quest(double id) { g.quests.push_back(engine::Dict{{"ID", id}}); }
};

TEST_F(TownHud, TheEquipButtonShowsForAFreeSlotAndAFoodOfTheVariantsList) {
    // The map is the town in each row and only the HUD varies, so a difference between two rows
    // with the same item comes from the variant's food list.
    struct Case {
        const char* hud;
        const char* in_hand;
        int64_t already_equipped;  // in slot 0, or 0
        bool all_slots_taken;
        bool shown;
    } cases[] = {
        {kTownHud, "7", 0, false, true},    // the pizza
        {kArenaHud, "26", 0, false, true},  // the soda
        {kTownHud, "30", 0, false, true},   // the hairband: the town's list only
        {kArenaHud, "30", 0, false, false},
        {kTrainingHud, "31", 0, false, false},  // the hot dog: likewise
        {kTownHud, "15", 0, false, false},      // not a food to equip
        {kTownHud, "0", 0, false, false},       // an empty hand
        {kTownHud, "7", 7, false, false},       // already equipped
        {kTownHud, "7", 0, true, false},        // no free slot
    };
    for (const Case& c : cases) {
        // All six slots are rebuilt for each row, because the press at the end of a shown row
        // fills one of them.
        g.equip_inventory = std::vector<int64_t>(6, c.all_slots_taken ? 20 : 0);
        // Slot 0 is overwritten only for a nonzero value. The row with 7 gives {7, 0, 0, 0, 0, 0}:
        // five slots are free, yet a second pizza is refused.
        g.equip_inventory[0] = c.already_equipped ? c.already_equipped : g.equip_inventory[0];
        g.item_in_arm = c.in_hand;
        enter("TulvarMap", c.hud);
        EXPECT_EQ(equip().visible(), c.shown) << c.hud << " holding " << c.in_hand;
        const auto slots = g.equip_inventory;
        // The handler is called directly, so a hidden button's rule is tested as well. Its slots
        // may change exactly when the button was shown.
        gui()._on_Equip_pressed();
        EXPECT_EQ(g.equip_inventory != slots, c.shown) << c.hud << " holding " << c.in_hand;
    }
}

TEST_F(TownHud, EquippingTakesOnePieceIntoTheFirstFreeSlotAndEmptiesTheHand) {
    // The inventory functions count items from zero and the slots and the hand use the ItemId, one
    // higher: 6 here is the pizza that appears as 7 below.
    g.add_item(6, 2, false);  // two pizzas (ItemId 7)
    g.equip_inventory = {16, 0, 0, 0, 0, 0};
    g.item_in_arm = "7";
    enter_town();
    h.step();  // the equip button shows itself
    const Vec2 at = equip().global_rect().center();
    h.tap(at.x, at.y);
    // Slot 0 already holds 16, so the pizza goes to slot 1 and the piece before it stays
    // untouched.
    EXPECT_EQ(g.equip_inventory, (std::vector<int64_t>{16, 7, 0, 0, 0, 0}));
    EXPECT_EQ(g.check_array_item_count(6), 1);
    EXPECT_EQ(g.item_in_arm, "0");
    EXPECT_TRUE(g.rechek_buff_stats);
    // Equipping writes the save at once, without waiting for a scene change.
    EXPECT_TRUE(std::filesystem::exists(h.data_dir() / "GENERAL.save"));
    h.step();
    EXPECT_FALSE(equip().visible());
}

TEST_F(TownHud, OutsideTheTownTheEquipAndTreeButtonsStayAsTheSceneMadeThem) {
    // Item, tree and quest would show both buttons in the town. The arena variant can show the
    // equip button on the town map, so it is the scene that keeps them hidden here.
    g.item_in_arm = "7";
    g.tree_mini_game_collision = true;
    hold_quest(2.1);
    enter_arena();
    h.step();
    EXPECT_FALSE(equip().visible());
    EXPECT_FALSE(tree_button().visible());
}

TEST_F(TownHud, TheTreeButtonShowsAtATreeWithTheLeafQuestAndMakesRoomForEquip) {
    enter_town();
    g.tree_mini_game_collision = true;
    // Standing at the tree is not enough, so this tick must leave the button hidden until the
    // quest is added.
    h.step();
    EXPECT_FALSE(tree_button().visible()) << "quest 2.1 is not held";
    hold_quest(2);
    hold_quest(2.1);
    h.step();
    ASSERT_TRUE(tree_button().visible());
    EXPECT_EQ(tree_button().position(), UserInterface::kTreeAlone);
    g.item_in_arm = "7";
    // The tree button is placed from what the equip button showed before this tick, which is why
    // its move needs one more step.
    h.step();
    EXPECT_TRUE(equip().visible());
    EXPECT_EQ(tree_button().position(), UserInterface::kTreeAlone) << "moves one tick later";
    h.step();
    EXPECT_EQ(tree_button().position(), UserInterface::kTreeBesideEquip);
    g.tree_mini_game_collision = false;
    h.step();
    EXPECT_FALSE(tree_button().visible());
}

TEST_F(TownHud, FiveWonLeafGamesTakeTheTreeButtonAwayOnlyOnTheTownsHud) {
    hold_quest(2.1);
    g.tree_mini_game_collision = true;
    // Five is the count at which the town's variant stops offering the game. The other two
    // variants ignore it, so the button must stay visible on them.
    g.tree_gold_mini_game_completed = 5;
    for (const char* hud : {kTownHud, kArenaHud, kTrainingHud}) {
        enter("TulvarMap", hud);
        EXPECT_EQ(tree_button().visible(), std::string(hud) != kTownHud) << hud;
    }
}

TEST_F(TownHud, TheTreeButtonLeavesForTheLeafGameAndRemembersTheSpot) {
    hold_quest(2.1);
    g.tree_mini_game_collision = true;
    g.player_pos = {812, 640};
    enter_town();
    // A dash refuses the press. The same call goes through once the flag is down, so the dash
    // alone made the difference.
    g.dashed = true;
    gui()._on_MiniGameTreeButton_pressed();
    EXPECT_EQ(transition->calls, Calls{});
    g.dashed = false;
    gui()._on_MiniGameTreeButton_pressed();
    EXPECT_EQ(transition->calls,
              Calls{"change_scene GeneralGameScenes/GarrowinAct2MiniGame Black"});
    // The position is kept so that the player can be put back at the tree after the mini-game.
    EXPECT_EQ(g.player_pos_save, Vec2(812, 640));
}

// Pressed in an arena, the collection button would make the town put the
// player back at arena coordinates: only the town's HUD carries it.
TEST_F(TownHud, OnlyTheTownsHudCarriesTheCollectionButton) {
    for (const char* hud : {kArenaHud, kTrainingHud}) {
        enter("DefaultEnemyArena", hud);
        EXPECT_EQ(gui().find_child("StandCollectionButton"), nullptr) << hud;
    }
    // The button saves the player's place before leaving, as the tree button does.
    g.player_pos = {300, 410};
    enter_town();
    tap("StandCollectionButton");
    EXPECT_EQ(transition->calls, Calls{"change_scene Scenes/StandCollections Black"});
    EXPECT_EQ(g.player_pos_save, Vec2(300, 410));
}

}  // namespace
}  // namespace test
