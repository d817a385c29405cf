#include "engine/core/Node.h"
#include "tests/game/state/StateTest.h"
#include "tests/support/CallExisting.h"

namespace test {
namespace {

class Inventory : public StateTest {
protected:
    Inventory() { h.step(); }  // the upkeep pads the inventory to 72
    Vec2 slot(size_t i) const { return g.items_inventory.at(i); }
    Vec2 slot_on_disk(size_t i) const { return values_on_disk()[0].as_list().at(i).as_vec2(); }
};

TEST_F(Inventory, GainsStackIntoTheirKindsSlotAndLossesNeedEnough) {
    g.items_inventory[0] = {1, 3};  // arrows first, so pizza takes the next empty slot
    g.add_item(6, 8);
    EXPECT_EQ(slot(1), (Vec2{7, 8}));
    EXPECT_EQ(g.item_name, "\n+ Пиццы: 8");
    EXPECT_EQ(slot_on_disk(1), (Vec2{7, 8}));

    g.add_item(6, 2);
    EXPECT_EQ(slot(1), (Vec2{7, 10}));
    EXPECT_EQ(g.check_array_counts(6, 1), 1);
    EXPECT_EQ(g.all_item_count_inv(), 2);

    g.item_name.clear();
    g.remove_item(7, 11);
    EXPECT_EQ(slot(1), (Vec2{7, 10}));
    EXPECT_EQ(g.item_name, "");

    g.item_in_arm = "7";
    g.remove_item(7, 4);
    EXPECT_EQ(slot(1), (Vec2{7, 6}));
    EXPECT_EQ(g.item_in_arm, "7");
    g.remove_item(7, 6);
    EXPECT_EQ(slot(1), (Vec2{0, 0}));
    EXPECT_EQ(g.item_in_arm, "0");
    EXPECT_EQ(g.item_name, "\n- Пиццы: 4\n- Пиццы: 6");
    EXPECT_EQ(slot_on_disk(1), (Vec2{0, 0}));
}

// add_item and the look-ups take an ItemIndex; slots, remove_item, delete_item
// and the catalogue's rows are ItemIds (ItemIndex + 1).
TEST_F(Inventory, IndexAndIdConventionsMeetInTheSameSlot) {
    g.add_item(10, 5, false);  // ItemIndex 10: the steel ball
    const int64_t pos = g.check_array(10);
    ASSERT_GE(pos, 0);
    EXPECT_EQ(g.check_array_invnet, pos);
    EXPECT_EQ(slot(size_t(pos)).x, 11);
    EXPECT_EQ(g.items_all_shop[11].get("NAME"), engine::Variant("Стальной Шар"));
    EXPECT_EQ(g.items_shop[2].get("ID"), engine::Variant(10));
    EXPECT_EQ(g.check_array_item_count(10), 5);
    EXPECT_EQ(g.check_array(11), -1);

    g.delete_item(10);  // an ItemId: the arm of the relic, not held
    EXPECT_EQ(g.check_array_item_count(10), 5);
    g.delete_item(11);
    EXPECT_EQ(g.check_array(10), -1);
    EXPECT_EQ(g.check_array_invnet, -1);
}

TEST_F(Inventory, CountLookUpFindsTheSlotOnceEnoughAreHeld) {
    g.add_item(10, 4, false);
    EXPECT_EQ(g.check_array_counts(10, 5), -1);
    g.add_item(10, 1, false);
    EXPECT_EQ(g.check_array_counts(10, 5), g.check_array(10));
    EXPECT_EQ(g.check_array_item_count(3), 0);
}

TEST_F(Inventory, ShopScenesAndQuietCallsGatherNoLines) {
    enter_scene("ShopPanel");
    g.add_item(17, 2);
    EXPECT_EQ(g.item_name, "");
    EXPECT_EQ(g.check_array_item_count(17), 2);

    enter_scene("TulvarMap");
    g.add_item(17, 2, false);
    g.remove_item(18, 1, false);
    EXPECT_EQ(g.item_name, "");
    g.add_item(17, 1);
    g.remove_item(18, 2);
    EXPECT_EQ(g.item_name, "\n+ Яблоки: 1\n- Яблока: 2");
}

// Call-by-name fills a missing argument with its kind's zero; for the pop-up
// flag the default must still be true.
TEST_F(Inventory, CallByNameShowsTheLineUnlessToldNotTo) {
    call_existing(&g, "add_item", 0, 2);
    EXPECT_EQ(g.item_name, "\n+ Стрелы: 2");
    call_existing(&g, "remove_item", 1, 1, false);
    EXPECT_EQ(g.item_name, "");
    EXPECT_EQ(g.check_array_item_count(0), 1);
}

TEST_F(Inventory, AFullInventoryTakesNoNewKindAndAnnouncesNothing) {
    for (size_t i = 0; i < g.items_inventory.size(); ++i) g.items_inventory[i] = {1, float(i + 1)};
    g.items_inventory[5] = {7, 1};
    g.add_item(10, 3);
    EXPECT_EQ(g.check_array(10), -1);
    EXPECT_EQ(g.item_name, "");
    g.add_item(6, 3);
    EXPECT_EQ(slot(5), (Vec2{7, 4}));
    EXPECT_EQ(g.item_name, "\n+ Пиццы: 3");
}

TEST_F(Inventory, OutOfRangeKindsNeverTouchEmptySlots) {
    g.add_item(-1, 5);  // would be ItemId 0, the empty slot
    g.remove_item(0, 0);
    g.delete_item(-3);
    EXPECT_EQ(g.all_item_count_inv(), 0);
    for (const Vec2& s : g.items_inventory) EXPECT_EQ(s, (Vec2{0, 0}));
    g.add_item(40, 1);  // no catalogue row: stored, but no line
    EXPECT_EQ(g.check_array_item_count(40), 1);
    EXPECT_EQ(g.item_name, "");
}

TEST_F(Inventory, EmptySlotsLoseStrayCounts) {
    g.items_inventory[3] = {0, 9};
    g.check_array_invent_zero();
    EXPECT_EQ(slot(3), (Vec2{0, 0}));
}

}  // namespace
}  // namespace test
