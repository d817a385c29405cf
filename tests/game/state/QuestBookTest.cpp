/*
 * Drives the quest list of a game::General from grant to completion or deletion, then checks
 * memory, pop-ups and the save file. Quests enter through grant() and leave through the checks,
 * which first test a condition, or through direct calls that skip it. The whole part of an id is
 * its family and the fraction its stage, so 2, 2.05, 2.1 and 2.2 belong together. QuestBook tests
 * work on one game each, while the tables build a Fresh game per row, because a completion changes
 * money, flags and counters that the next row would inherit.
 */
#include <functional>

#include "engine/render/Label.h"
#include "game/state/MessagePopup.h"
#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using game::General;

// 0-based positions in the decoded list of saved values; they must move together with the order in
// which the game writes them.
constexpr size_t kSavedQuests = 7;
constexpr size_t kSavedCompleted = 8;

struct Grant {
    Variant id;
    // Requirements count by ItemId but rewards by ItemIndex, and the two differ: Vec2{7, 8} here
    // is met by add_item(6, 8).
    VariantList trebovania = {};  // (ItemId, count)
    VariantList reward = {};      // (ItemIndex, count)
    bool last = false;
    std::string stand = {};
    std::string technic = {};
};

void grant(General& g, const Grant& q) {
    // stand and technic each fill two parameters, so a quest made here carries the same value in
    // both places.
    g.add_quest("Pellam", q.id, "Nails", q.trebovania, q.reward, q.stand, "Гвозди", "Пеллам",
                q.stand, q.last, q.technic, q.technic, "", "");
}

VariantList active_ids(const General& g) {
    VariantList out;
    // Ids come out in list order, so comparing the result checks the order as well as the
    // contents.
    for (const Dict& q : g.quests) out.push_back(q.get("ID"));
    return out;
}

// Each case on a freshly booted game.
struct Fresh {
    Fresh() { h.step(); }
    // Must stay declared before g: members are built in declaration order, and g's initializer
    // looks the General up in this harness's tree.
    GameHarness h;
    General& g = *General::find(h.tree());
};

class QuestBook : public StateTest {
protected:
    // The first tick completes the tables that a new game starts with, so the tests begin on a
    // settled game.
    QuestBook() { h.step(); }
};

TEST_F(QuestBook, GrantingNumbersKeepsTheIdsKindSavesAndAnnounces) {
    // The pop-ups are added under this scene's GUI node, so the scene has to be entered before the
    // first grant.
    engine::Node* map = enter_test_scene("TulvarMap");
    grant(g, {.id = 2});
    grant(g, {.id = 2.05});
    ASSERT_EQ(g.quests.size(), 2u);
    EXPECT_EQ(g.quests[0].get("IDNAME"), Variant(0));
    EXPECT_EQ(g.quests[1].get("IDNAME"), Variant(1));
    // An int id and a real id can compare equal, so the kind needs a check of its own.
    EXPECT_TRUE(g.quests[0].get("ID").is_int());
    EXPECT_TRUE(g.quests[1].get("ID").is_real());
    EXPECT_EQ(g.quests[1].get("RUS_NAME"), Variant("Гвозди"));
    EXPECT_EQ(values_on_disk()[kSavedQuests].as_list().size(), 2u);

    engine::Node* gui = map->get_node("GUI");
    ASSERT_EQ(gui->child_count(), 2u) << "one pop-up per quest";
    ASSERT_TRUE(dynamic_cast<game::MessagePopup*>(gui->child(1)));
    EXPECT_EQ(gui->child(0)->name(), "MessageRight");
    auto* label = gui->child(1)->get_node_as<engine::Label>("CenterTopMessage");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "+ новый квест");
    EXPECT_TRUE(g.message_activate);

    // Looked up by value, whatever kind the caller holds.
    EXPECT_EQ(g.search_id(2.0), 0);
    // The match is on the full id, not on the family: 2.05 gives position 1, although 2 stands
    // before it.
    EXPECT_EQ(g.search_id(2.05), 1);
    EXPECT_EQ(g.search_id(3), -1);

    g.quest_complete(2, {}, false, {});
    ASSERT_EQ(g.quests.size(), 1u);
    // Removing position 0 moves 2.05 from 1 to 0, and its IDNAME is renumbered to follow, since
    // IDNAME mirrors the position in the list.
    EXPECT_EQ(g.quests[0].get("ID"), Variant(2.05));
    EXPECT_EQ(g.quests[0].get("IDNAME"), Variant(0));
}

TEST(QuestTest, TheGiversTestAsksForItemsZezidTechniqueAndTheStagesCondition) {
    struct Case {
        const char* what;
        Grant quest;
        std::function<void(General&)> setup;
        bool completes;
    };
    auto pizzas = [](int64_t n, bool flag) {
        // Captured by value, because the returned function runs long after the factory's
        // parameters are gone.
        return [n, flag](General& g) {
            g.add_item(6, n);
            g.pizza_8_yes = flag;
        };
    };
    auto stand = [](int64_t s, int64_t technique, int64_t rounds = 0) {
        return [s, technique, rounds](General& g) {
            g.stand_number = s;
            g.techic_number = technique;
            // Derives the names from the two numbers just set, for instance technique 1 becomes
            // "SPIN". Quests ask by name, so without this call the new numbers would not count.
            g.stand_index_check();
            g.tree_gold_mini_game_completed = rounds;
        };
    };
    const VariantList eight_pizzas{Vec2{7, 8}};
    // Most rows come in pairs that differ in one input, to pin the exact limit: 10000 money
    // completes quest 2 and 9999 does not, 8 pizzas are enough and 7 are not, 5 rounds pass and 4
    // fail.
    const Case cases[] = {
        {"2 with 10000 money", {.id = 2}, [](General& g) { g.money = 10000; }, true},
        {"2 with 9999 money", {.id = 2}, [](General& g) { g.money = 9999; }, false},
        {"3 with 8 pizzas", {.id = 3, .trebovania = eight_pizzas}, pizzas(8, true), true},
        {"3 with 7 pizzas", {.id = 3, .trebovania = eight_pizzas}, pizzas(7, true), false},
        {"3 before the pizza flag", {.id = 3, .trebovania = eight_pizzas}, pizzas(8, false), false},
        {"2.1 with Act 1 and 5 rounds", {.id = 2.1, .stand = "GarrowinAct1"}, stand(4, 0, 5), true},
        {"2.1 with Act 2 and 5 rounds",
         {.id = 2.1, .stand = "GarrowinAct1"},
         stand(5, 0, 5),
         false},
        {"2.1 with Act 1 and 4 rounds",
         {.id = 2.1, .stand = "GarrowinAct1"},
         stand(4, 0, 4),
         false},
        {"2.2 after the wanderer",
         {.id = 2.2},
         [](General& g) { g.hollan_dialog_complete = true; },
         true},
        {"2.2 before the wanderer", {.id = 2.2}, [](General&) {}, false},
        {"3.3 after the trial",
         {.id = 3.3},
         [](General& g) { g.mini_true_game_complete = true; },
         true},
        {"3.3 before the trial", {.id = 3.3}, [](General&) {}, false},
        {"6 after the boss", {.id = 6}, [](General& g) { g.varkon_kill = true; }, true},
        {"6 before the boss", {.id = 6}, [](General&) {}, false},
        {"5 with its Zezid and technique",
         {.id = 5, .stand = "MundrelAct2", .technic = "SPIN"},
         stand(12, 1),
         true},
        {"5 without the technique",
         {.id = 5, .stand = "MundrelAct2", .technic = "SPIN"},
         stand(12, 0),
         false},
        {"1.1 asking only a technique", {.id = 1.1, .technic = "SPIN"}, stand(0, 1), true},
        {"1.1 without it", {.id = 1.1, .technic = "SPIN"}, stand(3, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh f;
        grant(f.g, c.quest);
        c.setup(f.g);
        // Asked before the check below, which removes the quest on success and would leave no
        // quests[0] to look at.
        EXPECT_EQ(f.g.quest_can_complete(f.g.quests[0]), c.completes);
        // The check takes the family, so the id is rounded down: 2.1 becomes 2 and 3.3 becomes 3.
        f.g.complete_quest_check(std::floor(c.quest.id.as_real()));
        EXPECT_EQ(f.g.search_id(c.quest.id) < 0, c.completes);
        EXPECT_EQ(f.g.all_complete_quest, c.completes ? 1 : 0);
    }
}

TEST_F(QuestBook, CompletionTakesTheItemsGivesTheRewardsAndCounts) {
    engine::Node* map = enter_test_scene("TulvarMap");
    grant(g, {.id = 3, .trebovania = {Vec2{7, 8}}, .reward = {Vec2{10, 2}, Vec2{15, 1}}});
    g.add_item(6, 8, false);
    g.pizza_8_yes = true;
    // Cleared first, so that finding them true afterwards can only come from the completion.
    g.signal_animation = g.signal_deleted_for_rechek = false;
    g.complete_quest_check(3);

    EXPECT_TRUE(g.quests.empty());
    // The requirement named ItemId 7, yet the pizzas are looked up as index 6; -1 means that no
    // slot holds them any more.
    EXPECT_EQ(g.check_array(6), -1) << "the 8 pizzas are taken";
    EXPECT_EQ(g.check_array_item_count(10), 2) << "rewards are ItemIndexes";
    EXPECT_EQ(g.check_array_item_count(15), 1);
    EXPECT_EQ(g.complete_quests, (VariantList{3}));
    EXPECT_EQ(g.all_complete_quest, 1);
    EXPECT_TRUE(g.signal_animation);
    EXPECT_TRUE(g.signal_deleted_for_rechek);
    EXPECT_EQ(values_on_disk()[kSavedCompleted], Variant(VariantList{3}));
    EXPECT_TRUE(values_on_disk()[kSavedQuests].as_list().empty());

    // The loss and the gains were gathered into the item pop-ups' text.
    engine::Node* last = map->get_node("GUI")->child(map->get_node("GUI")->child_count() - 1);
    EXPECT_EQ(last->get_node_as<engine::Label>("CenterTopMessage")->text(),
              "\n- Пиццы: 8\n+ Стальные Шары: 2\n+ Чай: 1");
}

TEST(QuestTest, EachStageHasItsOwnEffect) {
    struct Case {
        Variant id;
        std::function<void(General&)> setup;
        std::function<void(General&)> expect;
    };
    // Calls quest_complete directly, so no condition is tested and only the effect shows. Quest 2
    // costs 10000, leaving 500 of 10500, while 2.05 leaves the same 10500 alone: effects belong to
    // the exact stage, not to the family.
    const Case cases[] = {
        {2, [](General& g) { g.money = 10500; }, [](General& g) { EXPECT_EQ(g.money, 500); }},
        {5, [](General&) {}, [](General& g) { EXPECT_TRUE(g.tamsel_quest_enabled); }},
        {2.1, [](General& g) { g.tree_gold_mini_game_completed = 7; },
         [](General& g) { EXPECT_EQ(g.tree_gold_mini_game_completed, 0); }},
        {2.2, [](General& g) { g.hollan_dialog_complete = true; },
         [](General& g) { EXPECT_FALSE(g.hollan_dialog_complete); }},
        {6, [](General& g) { g.varkon_kill = true; },
         [](General& g) { EXPECT_FALSE(g.varkon_kill); }},
        {2.05, [](General& g) { g.money = 10500; }, [](General& g) { EXPECT_EQ(g.money, 10500); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.to_string());
        Fresh f;
        grant(f.g, {.id = c.id});
        c.setup(f.g);
        f.g.quest_complete(c.id, {}, false, {});
        c.expect(f.g);
    }
}

// Quest 4 lends 2000 from the money pool, which then refills on its own timer.
TEST_F(QuestBook, TheMoneyPoolLendsAndRefillsEverySixtySeconds) {
    g.money = 100;
    g.quest_complete(4, {}, false, {});
    // 100 + 2000 = 2100 for the player, and 10000 - 2000 = 8000 left in the pool.
    EXPECT_EQ(g.money, 2100);
    EXPECT_EQ(g.fennick_money_quest, 8000);
    EXPECT_FALSE(g.timer.is_stopped());
    h.step_seconds(59.9);
    EXPECT_EQ(g.fennick_money_quest, 8000);
    // 59.9 + 0.2 passes the 60 second mark, so exactly one refill of 2000 has run.
    h.step_seconds(0.2);
    EXPECT_EQ(g.fennick_money_quest, 10000);
    h.step_seconds(60);  // one more run finds the pool full and ends the chain
    EXPECT_TRUE(g.timer.is_stopped());
    EXPECT_EQ(g.fennick_money_quest, 10000);
}

TEST_F(QuestBook, TheLastStageClearsItsFamilyAndTeachesTheSpin) {
    // Stages of family 3 stand on both sides of a 2, so the clearing has to pick by family and not
    // cut off a range of the list.
    g.complete_quests = {3, 3.1, 2, 3.2};
    g.mini_true_game_complete = true;
    grant(g, {.id = 3.3, .last = true});
    g.complete_quest_check(3);
    // The last stage is not recorded either: 3.3 is missing here along with 3, 3.1 and 3.2.
    EXPECT_EQ(g.complete_quests, (VariantList{2}));
    EXPECT_EQ(g.techic_number, 1);
    EXPECT_EQ(g.techic_index, "SPIN");
    EXPECT_EQ(g.techic_all, (std::vector<int64_t>{1}));
    EXPECT_FALSE(g.mini_true_game_complete);

    // Learnt already: nothing more to teach, and the current technique stays.
    g.techic_number = 0;
    g.stand_index_check();
    g.quest_complete(3.3, {}, true, {});
    EXPECT_EQ(g.techic_number, 0);
    EXPECT_EQ(g.techic_all, (std::vector<int64_t>{1}));
}

TEST_F(QuestBook, TheGiversTestLooksOnlyAtTheFamilysFirstQuest) {
    grant(g, {.id = 2.1});
    grant(g, {.id = 2.2});
    g.hollan_dialog_complete = true;  // 2.2 could complete, 2.1 cannot
    g.complete_quest_check(2);
    EXPECT_EQ(active_ids(g), (VariantList{2.1, 2.2}));
    // No quest of family 7 is active, so the call changes nothing and the counter stays at 0.
    g.complete_quest_check(7);
    EXPECT_EQ(g.all_complete_quest, 0);
}

TEST(QuestTest, DeletingAStageForgetsTheFamilysStagesUpToIt) {
    struct Case {
        Variant deleted;
        // Dropped are the completed stages of the same family with an id up to the deleted one.
        // Deleting 2.05 removes 2 and 2.05 but keeps 2.1 and 2.2; 3 and 5 belong to other families
        // and stay.
        VariantList left;
    } cases[] = {{2.2, {3, 5}}, {2.05, {2.1, 2.2, 3, 5}}, {2, {2.05, 2.1, 2.2, 3, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted.to_string());
        Fresh f;
        f.g.complete_quests = {2, 2.05, 2.1, 2.2, 3, 5};
        grant(f.g, {.id = 5});
        // Granted between two others, so that the deletion has to close a gap: quest 6 moves from
        // position 2 to 1 and its IDNAME follows.
        grant(f.g, {.id = c.deleted});
        grant(f.g, {.id = 6});
        f.g.signal_deleted_for_rechek = false;
        f.g.full_quest_delete(c.deleted);
        EXPECT_EQ(f.g.complete_quests, c.left);
        EXPECT_EQ(active_ids(f.g), (VariantList{5, 6}));
        EXPECT_EQ(f.g.quests[1].get("IDNAME"), Variant(1));
        EXPECT_TRUE(f.g.signal_deleted_for_rechek);
        // Saves reach the disk in the background, so reading the file without waiting could find
        // the previous one.
        f.g.wait_for_saves();
        EXPECT_EQ(
            test::decode_values(test::read_bytes(f.h.data_dir() / "GENERAL.save"))[kSavedCompleted],
            Variant(c.left));
    }
}

TEST_F(QuestBook, CompletedStagesKeepTheirKindThroughTheFile) {
    g.quest_complete(2, {}, false, {});
    g.quest_complete(2.05, {}, false, {});
    const VariantList on_disk = values_on_disk()[kSavedCompleted].as_list();
    ASSERT_EQ(on_disk.size(), 2u);
    EXPECT_TRUE(on_disk[0].is_int());
    EXPECT_TRUE(on_disk[1].is_real());
    // Emptied so that the ids checked below can only have come from the file.
    g.complete_quests.clear();
    g.load_save();
    ASSERT_EQ(g.complete_quests.size(), 2u);
    EXPECT_TRUE(g.complete_quests[0].is_int());
    EXPECT_EQ(g.complete_quests[1], Variant(2.05));
}

TEST_F(QuestBook, TheListsCheckCompletesByPositionOnTheStagesConditionAlone) {
    // The 8 items asked for are never added, yet the quest completes below once the money is
    // there: this check ignores TREBOVANIA.
    grant(g, {.id = 2, .trebovania = {Vec2{7, 8}}});
    // With one quest in the list, 1 is past the end and -1 before the start; both must be ignored.
    // Position 0 is valid but fails on the money.
    g.quest_treb_check(1);
    g.quest_treb_check(-1);
    g.quest_treb_check(0);
    EXPECT_EQ(g.quests.size(), 1u) << "no money yet";
    g.money = 10000;
    g.quest_treb_check(0);
    EXPECT_TRUE(g.quests.empty());
    EXPECT_EQ(g.money, 0);
}

}  // namespace
}  // namespace test
