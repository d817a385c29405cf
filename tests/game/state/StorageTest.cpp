/*
 * Checks the three operations that move a stand between the hand and the storage places: storing,
 * taking back and swapping. Each must keep stand_number, stand_slots and the matching Act lists in
 * step, refresh the stand's name and write the save. Giving up a stand also deletes the quests
 * tied to it, while taking one back deletes none. Refused operations are run from a table of
 * setups and must change nothing but the name and the file.
 */
#include <filesystem>
#include <functional>

#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using game::General;

class Storage : public StateTest {
protected:
    Storage() { h.step(); }
    // The name check comes last because it derives stand_index from the number just set.
    void hold(int64_t stand, std::vector<int64_t> acts = {}) {
        g.stand_number = stand;
        g.stand_select = std::move(acts);
        g.stand_index_check();
    }
    // Only the ID matters to these tests, so all other quest fields stay blank.
    void quest(double id) {
        g.add_quest("", id, "", {}, {}, "", "", "", "", false, "", "", "", "");
    }
    // Removing the file resets the answer: the next call reports only saves made after this one.
    // save_path() first waits for pending writes, so a save still under way counts.
    bool saved_since_removed() {
        const bool saved = std::filesystem::exists(save_path());
        std::filesystem::remove(save_path());
        return saved;
    }
};

TEST_F(Storage, StoringTheNailZezidGivesUpItsQuestChain) {
    hold(5, {4, 5});
    quest(2.1);
    quest(5);
    // IDs 2 and 2.05 belong to the chain of stand 5 and must go; 3 must stay.
    g.complete_quests = {2, 2.05, 3};
    g.stand_select_slots[0] = {7};
    g.add_stand_to_slot(0);
    EXPECT_EQ(g.search_id(2.1), -1);
    // Quest 5 was added second, and index 0 shows that 2.1 was really removed from in front of it.
    EXPECT_EQ(g.search_id(5), 0) << "another Zezid's chain stays";
    EXPECT_EQ(g.complete_quests, (VariantList{3}));
    EXPECT_EQ(g.stand_slots, (std::vector<int64_t>{5, 0, 0}));
    EXPECT_EQ(g.stand_number, 0);
    EXPECT_EQ(g.stand_index, "None");
    // The Act lists trade places: {7} comes into the hand and {4, 5} goes into the slot, even
    // though the slot held no stand.
    EXPECT_EQ(g.stand_select, (std::vector<int64_t>{7}));
    EXPECT_EQ(g.stand_select_slots[0], (std::vector<int64_t>{4, 5}));
    // Value 26 of the file is stand_slots. The test never calls save_save(), so the operation
    // itself must have saved.
    EXPECT_EQ(values_on_disk()[26], Variant(VariantList{5, 0, 0}));

    g.return_stand_from_slot(0);
    EXPECT_EQ(g.stand_number, 5);
    EXPECT_EQ(g.stand_index, "GarrowinAct2");
    EXPECT_EQ(g.stand_slots, (std::vector<int64_t>{0, 0, 0}));
    EXPECT_EQ(g.stand_select, (std::vector<int64_t>{4, 5}));
    EXPECT_EQ(g.stand_select_slots[0], (std::vector<int64_t>{7}));
}

TEST_F(Storage, SwappingTradesBothStandsAndTheirActLists) {
    struct Case {
        int64_t held;
        double chain;  // the quest that giving up `held` deletes
    } cases[] = {{12, 5}, {13, 6}, {9, 2.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        hold(c.held, {c.held});
        g.stand_slots = {0, 3, 0};
        g.stand_select_slots = {{}, {3}, {}};
        // The same General serves all cases, so quests left by the previous one would shift the
        // indexes checked below.
        g.quests.clear();
        quest(c.chain);
        quest(1);
        g.restand_to_slot(1);
        EXPECT_EQ(g.stand_number, 3);
        EXPECT_EQ(g.stand_index, "Pemb");
        EXPECT_EQ(g.stand_slots, (std::vector<int64_t>{0, c.held, 0}));
        EXPECT_EQ(g.stand_select, (std::vector<int64_t>{3}));
        EXPECT_EQ(g.stand_select_slots[1], (std::vector<int64_t>{c.held}));
        EXPECT_EQ(g.search_id(c.chain), -1);
        // Quest 1 is in none of these chains, so it survives and moves up to index 0.
        EXPECT_EQ(g.search_id(1), 0);
    }
}

// A place must exist in all three: the count and both lists. Anything else
// leaves the lists alone but still refreshes the names and saves.
TEST_F(Storage, OperationsOutsideThePlacesOrAgainstTheirRulesOnlySave) {
    using Op = void (*)(General&, int64_t);
    // These lambdas capture nothing, which lets them convert to the plain function pointer Op.
    const Op store = [](General& g, int64_t slot) { g.add_stand_to_slot(slot); };
    const Op take_back = [](General& g, int64_t slot) { g.return_stand_from_slot(slot); };
    const Op swap = [](General& g, int64_t slot) { g.restand_to_slot(slot); };
    struct Case {
        const char* what;
        Op op;
        int64_t slot;
        std::function<void(General&)> setup;
        int64_t held = 9;
    };
    // Builds a setup in which the count and the two lists can disagree. places(3, 4, 4) has a
    // fourth entry in both lists but a count of 3, so slot 3 must be refused. The numbers are
    // captured by copy because the setup runs after this call has returned.
    auto places = [](int64_t count, size_t slots, size_t acts, int64_t stored = 0) {
        return [=](General& g) {
            g.count_slots = count;
            g.stand_slots.assign(slots, stored);
            g.stand_select_slots.assign(acts, {});
        };
    };
    const Case cases[] = {
        {"store at -1", store, -1, places(3, 3, 3)},
        {"store at 3 of 3", store, 3, places(3, 3, 3)},
        {"store past the count", store, 3, places(3, 4, 4)},
        {"store before the lists grew", store, 3, places(4, 3, 3)},
        {"store without an Act list", store, 2, places(3, 3, 2)},
        {"store into a full place", store, 0, places(3, 3, 3, 2)},
        {"store with nothing held", store, 0, places(3, 3, 3), 0},
        {"take back while holding one", take_back, 1, places(3, 3, 3, 2)},
        {"take back from an empty place", take_back, 1, places(3, 3, 3), 0},
        {"take back at 5", take_back, 5, places(3, 3, 3, 2), 0},
        {"take back without an Act list", take_back, 2, places(3, 3, 2, 2), 0},
        {"swap at -2", swap, -2, places(3, 3, 3, 2)},
        {"swap with an empty place", swap, 0, places(3, 3, 3)},
        {"swap with nothing held", swap, 0, places(3, 3, 3, 2), 0},
        {"swap past the count", swap, 3, places(3, 4, 4, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold(c.held, c.held ? std::vector<int64_t>{4, 5, 9} : std::vector<int64_t>{});
        c.setup(g);
        quest(2.2);
        // Snapshots are taken after the setup and before the operation, so they show what a
        // refusal must preserve.
        const auto slots = g.stand_slots;
        const auto acts = g.stand_select_slots;
        const auto held_acts = g.stand_select;
        const std::string name = g.stand_index;
        // With a wrong name planted here, the later comparison passes only if the operation worked
        // the name out again.
        g.stand_index = "stale";
        // Called for its side effect: it removes any earlier file, so the one found afterwards
        // comes from the operation.
        saved_since_removed();
        c.op(g, c.slot);
        EXPECT_EQ(g.stand_number, c.held);
        EXPECT_EQ(g.stand_index, name) << "the names are refreshed all the same";
        EXPECT_EQ(g.stand_slots, slots);
        EXPECT_EQ(g.stand_select_slots, acts);
        EXPECT_EQ(g.stand_select, held_acts);
        EXPECT_EQ(g.search_id(2.2), 0) << "a refused operation gives up nothing";
        EXPECT_TRUE(saved_since_removed());
        // Leaves the next case's quest 2.2 at index 0 again.
        g.quests.clear();
    }
}

TEST_F(Storage, TakingBackNeedsEmptyHandsAndDeletesNoQuest) {
    // No stand is set here, so the hand is empty and the first take-back goes through.
    g.stand_slots = {9, 0, 0};
    quest(2.2);
    g.return_stand_from_slot(0);
    EXPECT_EQ(g.stand_number, 9);
    EXPECT_EQ(g.search_id(2.2), 0) << "taking a Zezid back deletes nothing";
    // Now 9 is held and place 1 is empty. If this went through, the hand would end up with 0
    // instead of 9.
    g.return_stand_from_slot(1);
    EXPECT_EQ(g.stand_number, 9);
}

}  // namespace
}  // namespace test
