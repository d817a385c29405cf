// Using the item in hand: what each item does to the Zezid, its Act list and
// collection, the inventory, the quests and the save file, and what a held
// item whose condition fails leaves alone.
#include <algorithm>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/player/items/HeldItemUse.h"
#include "tests/game/player/ItemFixture.h"

namespace test {
namespace {

using HeldItems = ItemFixture;

// An id that no row below uses, so a clean-up that reaches beyond the item's own chain shows up as
// its loss.
constexpr double kUnrelatedQuest = 3;

bool listed(const std::vector<int64_t>& list, int64_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The draw falls into bands whose upper edge belongs to the lower band: 0.1 still gives 1, and
// 0.1001 gives 3. The bands make the shares a tenth for 1 and for 2, and a fifth for 3, 7, 8 and
// 11.
TEST(ArrowRoll, EachDrawFallsToItsShare) {
    const struct {
        double r;
        int64_t stand;
    } draws[] = {{0.0, 1},    {0.1, 1}, {0.1001, 3}, {0.3, 3}, {0.3001, 7},  {0.5, 7},
                 {0.5001, 8}, {0.7, 8}, {0.7001, 2}, {0.8, 2}, {0.8001, 11}, {0.9999, 11}};
    for (const auto& d : draws)
        EXPECT_EQ(game::HeldItemUse::arrow_stand(d.r), d.stand) << "r = " << d.r;
}

// Each row builds a town with the given Zezid, quests and stack, presses the item button once and
// compares the state after the cutscenes. A new item or a new growth step is covered by adding a
// row.
TEST(HeldItemsTable, EachUseChangesTheZezidItsRowNames) {
    const struct {
        const char* what;
        // The ItemId and the size of the stack. One use takes one, so a stack of two must leave
        // one behind.
        int64_t held, count;
        int64_t zezid;
        // Whether the Zezid is out at the press. Both cases must end with it put away, so the
        // summoned rows also cover hiding it.
        bool summoned;
        std::vector<double> active, completed;
        int64_t zezid_after;
        const char* index_after;
        // The Act list, which only the nail chain fills: 4, then 4 and 5, then 4, 5 and 9. A disc
        // on Act 2 empties the whole list, not just its last entry.
        std::vector<int64_t> acts_after;
        std::vector<std::pair<int64_t, int64_t>> counts_after;  // ItemId, count
        // Not to be worked out from the count: the manga empties the hand with one copy left,
        // while the fruit stays in hand as "5".
        const char* hand_after;
        std::vector<double> quests_left;  // active or completed
    } rows[] = {
        {"the arm starts the nail chain",
         8,
         1,
         0,
         false,
         {2},
         {2.05},
         4,
         "GarrowinAct1",
         {4},
         {{8, 0}},
         "0",
         {}},
        {"the rib grows a summoned Act 1",
         10,
         1,
         4,
         true,
         {2.1},
         {2, 2.05},
         5,
         "GarrowinAct2",
         {4, 5},
         {{10, 0}},
         "0",
         {}},
        {"the pelvis grows a dismissed Act 2",
         15,
         1,
         5,
         false,
         {2.2},
         {2.1, 2, 2.05},
         9,
         "GarrowinAct3",
         {4, 5, 9},
         {{15, 0}},
         "0",
         {}},
        {"the manga grows Mundrel, one of two",
         28,
         2,
         6,
         true,
         {5},
         {},
         12,
         "MundrelAct2",
         {},
         {{28, 1}},
         "0",
         {}},
        {"the cap grows Ombrisk", 29, 1, 2, false, {}, {6}, 13, "OBKV", {}, {{29, 0}}, "0", {}},
        {"the fruit turns Corvessa into Brisolde, one of two",
         5,
         2,
         11,
         true,
         {2.2},
         {},
         10,
         "Brisolde",
         {},
         {{5, 1}},
         "5",
         {2.2}},
        {"the disc takes Act 2 and its chain",
         2,
         2,
         5,
         true,
         {2.2, 2.1},
         {2, 2.05},
         0,
         "None",
         {},
         {{2, 1}, {3, 1}},
         "0",
         {}},
        {"the disc takes a dismissed Pemb and no quest",
         2,
         1,
         3,
         false,
         {2.2},
         {2},
         0,
         "None",
         {},
         {{2, 0}, {3, 1}},
         "0",
         {2.2, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Quests, inventory and the save file all change in a use, so no two rows may share a
        // town.
        Town t;
        game::General& g = t.g;
        t.have_zezid(row.zezid, row.summoned);
        t.grant(kUnrelatedQuest);
        for (double q : row.active) t.grant(q);
        for (double q : row.completed) g.complete_quests.push_back(engine::Variant(q));
        // Set in every row, so the disc rows can show it cleared and the others show it left
        // alone.
        g.hollan_dialog_complete = true;
        t.hold(row.held, row.count);

        t.use();
        // Compared before any step runs, so the save must come from the press itself and already
        // hold the new state.
        EXPECT_EQ(t.save_on_disk(), g.encode_save()) << "the use saves what it changed";
        t.h.step_seconds(2);  // past every cutscene, and the upkeep's tick
        EXPECT_EQ(g.stand_number, row.zezid_after);
        EXPECT_EQ(g.stand_index, row.index_after);
        EXPECT_EQ(g.stand_select, row.acts_after);
        EXPECT_TRUE(row.zezid_after == 0 || listed(g.stand_collection_player, row.zezid_after));
        EXPECT_FALSE(g.stand_activated) << "the changed Zezid waits to be summoned";
        EXPECT_FALSE(g.stand_activate_activated) << "no hide is left half-done";
        EXPECT_FALSE(g.catscene_activated);
        EXPECT_EQ(g.item_in_arm, row.hand_after);
        for (auto [id, n] : row.counts_after) EXPECT_EQ(t.count_of(id), n) << "ItemId " << id;
        // The quests the row started with, from both lists, are looked for again below.
        std::vector<double> all = row.active;
        all.insert(all.end(), row.completed.begin(), row.completed.end());
        for (double q : all) {
            const bool kept = std::find(row.quests_left.begin(), row.quests_left.end(), q) !=
                              row.quests_left.end();
            const bool done = std::find(g.complete_quests.begin(), g.complete_quests.end(),
                                        engine::Variant(q)) != g.complete_quests.end();
            // A quest counts as kept if it is in either list; which one is not checked. The disc
            // on Act 2 must remove 2.2, 2.1, 2 and 2.05, while the disc on 3 must leave 2.2 and 2,
            // as they belong to another Zezid's chain.
            EXPECT_EQ(t.active(q) || done, kept) << "quest " << q;
        }
        EXPECT_TRUE(t.active(kUnrelatedQuest));
        const bool disc = row.held == 2;
        EXPECT_EQ(g.completed_acvivements[10], disc) << "the achievement for a dropped Zezid";
        EXPECT_EQ(g.hollan_dialog_complete, !disc);
    }
}

// Each row breaks one condition and then compares the Zezid, the stack, the hand, the save and the
// animation with their values before the press.
TEST(HeldItemsTable, AnItemWhoseConditionFailsChangesNothing) {
    const char* kFruit =
        "Для активации квембрили и заполучение Brisolde вы должны владеть Corvessa. ";
    const char* kTrialItem =
        "В данный момент вы не можете активировать этот предмет. Поговорите с тем, кто вам его "
        "дал";
    // Appearing means that the summon was pressed one step ago and is still under way, a state
    // apart from both Dismissed and Summoned.
    enum Zezid { Dismissed, Summoned, Appearing };
    const struct {
        const char* what;
        int64_t held;
        int64_t zezid;
        Zezid look;
        // A flag raised only around the press, or null when the row's item and Zezid are reason
        // enough for the refusal.
        bool game::General::*gate;
        // The two messages differ here: the fruit shows its text even beside another pop-up, while
        // the steel ball keeps quiet.
        bool popup_showing;
        const char* message;  // the one pop-up it shows, if any
    } rows[] = {
        {"an arrow with a Zezid", 1, 3, Dismissed, nullptr, false, nullptr},
        {"a disc without a Zezid", 2, 0, Dismissed, nullptr, false, nullptr},
        {"a disc on the joke Zezid", 2, 14, Dismissed, nullptr, false, nullptr},
        {"a disc while the Zezid appears", 2, 1, Appearing, nullptr, false, nullptr},
        {"the rib on the wrong Act", 10, 5, Summoned, nullptr, false, nullptr},
        {"the rib while Act 1 appears", 10, 4, Appearing, nullptr, false, nullptr},
        {"the arm with a Zezid", 8, 1, Dismissed, nullptr, false, nullptr},
        {"the fruit without Corvessa", 5, 2, Summoned, nullptr, false, kFruit},
        {"the fruit without Corvessa while a pop-up shows", 5, 0, Dismissed, nullptr, true, kFruit},
        {"the cork without its quest", 12, 0, Dismissed, nullptr, false, kTrialItem},
        {"the steel ball without its quest while a pop-up shows", 14, 0, Dismissed, nullptr, true,
         nullptr},
        {"a pizza", 7, 0, Dismissed, nullptr, false, nullptr},
        {"an arrow in a dialog", 1, 0, Dismissed, &game::General::dialog_activate, false, nullptr},
        {"an arrow in the inventory", 1, 0, Dismissed, &game::General::is_invent_show, false,
         nullptr},
        {"an arrow in the quest list", 1, 0, Dismissed, &game::General::quest_panel_activate, false,
         nullptr},
        {"an arrow in a cutscene", 1, 0, Dismissed, &game::General::catscene_activated, false,
         nullptr},
        {"an arrow while held", 1, 0, Dismissed, &game::General::player_block_all, false, nullptr},
        {"an arrow while reeling", 1, 0, Dismissed, &game::General::attacked, false, nullptr},
        {"an arrow in a dash", 1, 0, Dismissed, &game::General::dashed, false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Town t;
        game::General& g = t.g;
        // An appearing Zezid is only chosen here, since have_zezid waits half a second after a
        // summon and would let it finish.
        t.have_zezid(row.zezid, row.look == Summoned);
        // Two copies, so that a use by mistake shows as a count of one.
        t.hold(row.held, 2);
        // The text matches neither message, so this pop-up is not counted below.
        if (row.popup_showing) g.message_spawn("Center", "…");
        if (row.look == Appearing) {
            engine::call(&t.player(), "on_stand_activate");
            t.h.step();
        }
        // Taken after the set-up and before the flag goes up, so a later difference can only come
        // from the press.
        const std::string saved = t.save_on_disk();
        // Matters most in the Appearing rows, where a refused press must not cut the summon's
        // animation short.
        const std::string zezid_anim = t.zezid().current_animation();
        if (row.gate) g.*row.gate = true;
        t.use();
        // Lowered before the checks, because one row raises catscene_activated itself and the
        // check below wants it down.
        if (row.gate) g.*row.gate = false;
        EXPECT_EQ(g.stand_number, row.zezid);
        EXPECT_EQ(t.count_of(row.held), 2);
        EXPECT_EQ(g.item_in_arm, std::to_string(row.held));
        EXPECT_EQ(t.save_on_disk(), saved);
        EXPECT_EQ(t.zezid().current_animation(), zezid_anim);
        EXPECT_FALSE(g.catscene_activated);
        // Both texts are looked for, so the wrong message fails as well as a missing one. The
        // row's message is compared by address, which works because the rows store these same two
        // pointers; the same words typed into a row need not match.
        for (const char* text : {kFruit, kTrialItem})
            EXPECT_EQ(t.popups_saying(text), row.message == text ? 1 : 0) << text;
    }
}

// Three arrows in the stack: one goes, and the burst still empties the hand.
TEST_F(HeldItems, TheArrowRollsAZezidInACutsceneThatEmptiesTheHand) {
    hold(1, 3);
    use();
    EXPECT_TRUE(g.catscene_activated);
    EXPECT_EQ(count_of(1), 2);
    EXPECT_EQ(g.item_in_arm, "1") << "still in hand while its burst plays";
    EXPECT_EQ(popups_saying("\n- Стрелы: 1"), 1);
    EXPECT_EQ(save_on_disk(), g.encode_save());
    // The number is settled at the press. It is compared again after the burst, so a second roll
    // on the way would be noticed.
    const int64_t rolled = g.stand_number;
    EXPECT_TRUE(listed({1, 3, 7, 8, 2, 11}, rolled)) << rolled;
    use();  // the cutscene holds the button shut
    EXPECT_EQ(count_of(1), 2);
    h.step_seconds(0.5);
    EXPECT_NE(h.node("ArrowActivate"), nullptr);
    // One and a half seconds after the press, by when the burst, the cutscene flag and the item in
    // hand must be gone together.
    h.step_seconds(1);
    EXPECT_EQ(h.node("ArrowActivate"), nullptr) << "the burst is gone";
    EXPECT_FALSE(g.catscene_activated);
    EXPECT_EQ(g.item_in_arm, "0");
    EXPECT_EQ(g.stand_number, rolled);
    EXPECT_NE(g.stand_index, "None");
}

// Rolls under the fixed seed until one gives Mundrel Act 0: only it brings
// its hint, and a second after the press.
TEST_F(HeldItems, OnlyMundrelAct0BringsItsHintASecondAfterTheRoll) {
    // Has to equal the label's text in full, since popups_saying looks for an exact match.
    const char* kHint = "Для развития Мундрел Акт 0 - нажмите на него.";
    bool seen_mundrel = false, seen_other = false;
    // Mundrel's share is a fifth, so thirty rolls would all miss it with a chance of about 0.1
    // percent (0.8 to the power 30). The loop ends as soon as both outcomes have come up.
    for (int roll = 0; roll < 30 && !(seen_mundrel && seen_other); ++roll) {
        // An arrow is refused while a Zezid is held, so the last roll has to be undone before the
        // next.
        g.stand_number = 0;
        g.stand_index_check();
        hold(1);
        use();
        const bool mundrel = g.stand_number == 7;
        (mundrel ? seen_mundrel : seen_other) = true;
        // 59 steps and then one more make the 60 of a second, which pins the hint to its exact
        // step.
        h.step(59);
        EXPECT_EQ(popups_saying(kHint), 0);
        EXPECT_TRUE(!mundrel || g.stand_index == "None") << "the names follow after the wait";
        h.step();
        EXPECT_EQ(popups_saying(kHint), mundrel ? 1 : 0) << "Zezid " << g.stand_number;
        // The next roll needs the cutscene over, or its press is refused, and the old hint gone,
        // or it would be counted again.
        h.step_seconds(3);  // the burst and the pop-ups go
        EXPECT_TRUE(!mundrel || g.stand_index == "MundrelAct0");
        EXPECT_FALSE(g.catscene_activated);
    }
    // Without this the test would pass even if one of the two outcomes had never been tried.
    EXPECT_TRUE(seen_mundrel && seen_other);
}

TEST_F(HeldItems, TheDiscCutsceneHoldsTheButtonForItsSecondAndAHalf) {
    have_zezid(1, true);
    hold(2, 2);
    use();
    EXPECT_TRUE(g.catscene_activated);
    EXPECT_NE(h.node("DiscActivateFullVFX"), nullptr) << "the full-screen flash";
    EXPECT_EQ(popups_saying("\n+ Использованные Диски: 1"), 1);
    EXPECT_EQ(g.avivements_message, std::vector<int64_t>{10});
    // With the disc in hand again, an empty hand cannot be what refuses the second press.
    g.item_in_arm = "2";
    use();
    EXPECT_EQ(count_of(2), 1) << "the second disc waits";
    // 89 steps and one more are the 90 of a second and a half; the flag, the names and the flash
    // must all change on the last one.
    h.step(89);
    EXPECT_TRUE(g.catscene_activated);
    EXPECT_EQ(g.stand_index, "Kelvane") << "the names follow after the wait";
    h.step();
    EXPECT_FALSE(g.catscene_activated);
    EXPECT_EQ(g.stand_index, "None");
    EXPECT_EQ(h.node("DiscActivateFullVFX"), nullptr) << "the flash is over";
    // A second disc without a Zezid does nothing, and the achievement is not queued twice.
    use();
    EXPECT_EQ(count_of(2), 1);
    EXPECT_EQ(g.avivements_message, std::vector<int64_t>{10});
}

TEST_F(HeldItems, TheHandShowsTheHeldItemsIconOnlyWhileItIsHeld) {
    auto* hand = h.node_as<engine::Sprite>("SortingY/GGPlayer/YSort/ItemInArm/Item");
    ASSERT_NE(hand, nullptr);
    // The holder carries the visibility, not the sprite, so hiding the item leaves the sprite's
    // own state untouched.
    auto* holder = hand->parent();
    hold(13);
    h.step(2);
    // Frames count from 0 and ItemIds from 1, so item 13 shows frame 12.
    EXPECT_EQ(hand->frame, 12);
    EXPECT_EQ(player().body_animations()->current_animation(), "IdleWITH");
    EXPECT_TRUE(static_cast<engine::CanvasItem*>(holder)->visible());
    g.item_in_arm = "0";
    h.step(2);
    EXPECT_EQ(hand->frame, 12) << "an empty hand keeps its last frame";
    EXPECT_EQ(player().body_animations()->current_animation(), "IdleBEZ");
    EXPECT_FALSE(static_cast<engine::CanvasItem*>(holder)->visible());
}

}  // namespace
}  // namespace test
