/*
 * Checks which achievement ids a given game state earns, and that each is announced once. The
 * table test puts a booted game into one state per case, runs the check and compares two results:
 * the queue of ids to announce and the flags of ids done. The second test follows one condition
 * that depends on earlier checks, through a save and a load into another game instance.
 */
#include <functional>

#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using game::General;
using Ids = std::vector<int64_t>;

// Builds a full 72-slot inventory with one of each given item: x is the item id, y the count, and
// the remaining slots are zero. It takes at most 72 ids, since the slots are written without a
// bounds check.
std::vector<Vec2> holding(const Ids& item_ids) {
    std::vector<Vec2> slots(72);
    for (size_t i = 0; i < item_ids.size(); ++i) slots[i] = {float(item_ids[i]), 1};
    return slots;
}

// Turns the flags into a list of their indexes, ascending, which is why expected lists are sorted
// before they are compared.
Ids done_ids(const General& g) {
    Ids out;
    for (size_t i = 0; i < g.completed_acvivements.size(); ++i)
        if (g.completed_acvivements[i]) out.push_back(int64_t(i));
    return out;
}

// One check on a freshly booted game (the menu's scene: nothing is toasted).
TEST(AchievementCheck, EachConditionMarksAndQueuesItsIds) {
    // One state and what a single check makes of it. An empty done stands for the same ids as
    // queued; it is filled in only where the check marks an id without announcing it, as Act 3
    // does with 15.
    struct Case {
        const char* what;
        std::function<void(General&)> setup;
        Ids queued;
        Ids done = {};  // when more are done than queued
    };
    const Ids every_kind{1, 2, 3, 5, 7, 11, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 30, 31};
    // Dropping the last kind, 31, shows that one missing item is enough to withhold id 30.
    Ids all_but_one = every_kind;
    all_but_one.pop_back();
    const Case cases[] = {
        {"nothing yet", [](General&) {}, {}},
        {"1 kill", [](General& g) { g.all_kills = 1; }, {0}},
        {"4 kills", [](General& g) { g.all_kills = 4; }, {0}},
        {"5 kills", [](General& g) { g.all_kills = 5; }, {0, 1}},
        {"10 kills", [](General& g) { g.all_kills = 10; }, {0, 1, 2}},
        {"20 kills", [](General& g) { g.all_kills = 20; }, {0, 1, 2, 3}},
        {"50 kills", [](General& g) { g.all_kills = 50; }, {0, 1, 2, 3, 4}},
        {"100 kills", [](General& g) { g.all_kills = 100; }, {0, 1, 2, 3, 4, 5}},
        {"1 quest", [](General& g) { g.all_complete_quest = 1; }, {6}},
        {"5 quests", [](General& g) { g.all_complete_quest = 5; }, {6, 7}},
        {"10 quests", [](General& g) { g.all_complete_quest = 10; }, {6, 7, 8}},
        {"9 deaths", [](General& g) { g.all_deaths = 9; }, {}},
        {"10 deaths", [](General& g) { g.all_deaths = 10; }, {13}},
        {"a Zezid held", [](General& g) { g.stand_number = 1; }, {9}},
        {"a Zezid stored",
         [](General& g) {
             g.stand_slots = {0, 3, 0};
         },
         {9}},
        {"Act 2 held", [](General& g) { g.stand_number = 5; }, {9, 15}},
        {"Act 2 stored",
         [](General& g) {
             g.stand_slots = {0, 0, 5};
         },
         {9, 15}},
        {"Act 3 held, Act 2 never", [](General& g) { g.stand_number = 9; }, {9, 16}, {9, 15, 16}},
        {"Act 0 stored",
         [](General& g) {
             g.stand_slots = {7, 0, 0};
         },
         {9, 17}},
        {"the whole collection",
         [](General& g) { g.stand_collection_player = g.stand_collection_all; },
         {18}},
        {"all but one seen",
         [](General& g) {
             g.stand_collection_player = g.stand_collection_all;
             // A single zero in an otherwise full collection must hold back id 18.
             g.stand_collection_player[12] = 0;
         },
         {}},
        {"600 s in the menu", [](General& g) { g.menu_timer = 600; }, {}},
        {"601 s in the menu", [](General& g) { g.menu_timer = 601; }, {19}},
        {"the Spin learnt", [](General& g) { g.techic_all = {1}; }, {21}},
        {"every place full",
         [](General& g) {
             g.stand_slots = {1, 2, 3};
         },
         {9, 24}},
        {"money 100000", [](General& g) { g.money = 100000; }, {}},
        {"money 100001", [](General& g) { g.money = 100001; }, {25}},
        {"money 500001", [](General& g) { g.money = 500001; }, {25, 26}},
        {"money 1000001", [](General& g) { g.money = 1000001; }, {25, 26, 27}},
        {"money 1000001, 25 done",
         [](General& g) {
             // Marked done before the check, so 25 must stay out of the queue while 26 and 27
             // still enter it.
             g.completed_acvivements[25] = true;
             g.money = 1000001;
         },
         {26, 27}},
        {"six foods worn", [](General& g) { g.equip_inventory = {16, 17, 18, 19, 20, 21}; }, {28}},
        {"five foods and the hairband",
         [](General& g) { g.equip_inventory = {16, 17, 18, 19, 20, 30}; },
         {}},
        {"five foods", [](General& g) { g.equip_inventory = {16, 17, 18, 19, 20, 0}; }, {}},
        {"the junk food worn",
         [](General& g) { g.equip_inventory = {31, 26, 24, 20, 17, 7}; },
         {28, 38}},
        {"1000 pizzas",
         [](General& g) {
             // 7 is the pizza's item id, one above the index 6 that add_item takes for it.
             g.items_inventory[4] = {7, 1000};
         },
         {29}},
        {"999 pizzas",
         [](General& g) {
             g.items_inventory[4] = {7, 999};
         },
         {}},
        {"every kind held", [=](General& g) { g.items_inventory = holding(every_kind); }, {30}},
        {"all kinds but one", [=](General& g) { g.items_inventory = holding(all_but_one); }, {}},
        {"99999 sold", [](General& g) { g.sell_money = 99999; }, {}},
        {"100000 sold", [](General& g) { g.sell_money = 100000; }, {31}},
        {"9 wins in a row", [](General& g) { g.all_wins = 9; }, {}},
        {"10 wins in a row", [](General& g) { g.all_wins = 10; }, {33}},
        {"99 time stops", [](General& g) { g.time_stop_count = 99; }, {}},
        {"100 time stops", [](General& g) { g.time_stop_count = 100; }, {39}},
        {"broke after 100000", [](General& g) { g.already_have_100k_dollars = true; }, {37}},
        {"broke, never rich", [](General& g) { g.money = 0; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so flags and queue left by one state cannot satisfy the next.
        GameHarness h;
        General& g = *General::find(h.tree());
        c.setup(g);
        // Taken after setup, so flags the case sets itself are expected to remain. For "money
        // 1000001, 25 done" this is {25}, which joined with {26, 27} and sorted gives {25, 26,
        // 27}.
        const Ids before = done_ids(g);
        g.achivements_check();
        EXPECT_EQ(g.avivements_message, c.queued);
        Ids done = c.done.empty() ? c.queued : c.done;
        done.insert(done.begin(), before.begin(), before.end());
        std::sort(done.begin(), done.end());
        EXPECT_EQ(done_ids(g), done);
        // The queue is not emptied in between, so an id queued again would show as an extra entry.
        g.achivements_check();
        EXPECT_EQ(g.avivements_message, c.queued) << "done is done: nothing queues twice";
    }
}

// The bankruptcy id, 37, needs money at 0 after a check has seen the player rich. 100001 earns 25
// and is remembered, then 0 earns 37, hence the queue {25, 37}.
TEST(AchievementCheck, BankruptcyNeedsRichesSeenInThisRun) {
    GameHarness h;
    General& g = *General::find(h.tree());
    g.money = 100001;
    g.achivements_check();
    g.money = 0;
    g.achivements_check();
    EXPECT_EQ(g.avivements_message, (Ids{25, 37}));

    // Riches are not saved: after a restart money must pass 99999 again.
    g.completed_acvivements[37] = false;
    g.save_save();
    // The save file is copied below, so the write has to be finished first.
    g.wait_for_saves();
    // The first game stays alive beside this one, and its save is copied into the new data
    // directory for load_save to read.
    GameHarness restarted;
    General& again = *General::find(restarted.tree());
    write_bytes(restarted.data_dir() / "GENERAL.save", read_bytes(h.data_dir() / "GENERAL.save"));
    again.load_save();
    ASSERT_EQ(again.money, 0);
    again.achivements_check();
    // The flag was cleared before saving; otherwise the loaded file would bring it back as true
    // and this would prove nothing.
    EXPECT_FALSE(again.completed_acvivements[37]);
    // Riches and poverty each need their own check: the first records that the money was there,
    // the second finds it gone.
    again.money = 100000;
    again.achivements_check();
    again.money = 0;
    again.achivements_check();
    EXPECT_TRUE(again.completed_acvivements[37]);
}

}  // namespace
}  // namespace test
