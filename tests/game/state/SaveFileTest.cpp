/*
 * Checks how a game::General is written to its save file and read back, above all when the file is
 * short, damaged or absent. Most tests take the current values as a list, cut it or spoil an
 * entry, load it and compare the General's fields with the defaults. The file is a plain sequence,
 * so a value is known only by its position and an early end loses everything after it. Fields are
 * often set away from their defaults first, because a loader that forgot one would otherwise pass
 * unnoticed.
 */
#include <cmath>
#include <functional>

#include "tests/game/state/StateTest.h"

namespace test {
namespace {

// Positions of values in the file (0-based).
enum Saved : size_t {
    // Unscoped on purpose of use: the names index a VariantList directly and compare with sizes
    // without a cast. Only the positions used by these tests are named, hence the gaps.
    kInventory = 0,
    kStandNumber = 1,
    kHpMax = 4,
    kQuests = 7,
    kCompleteQuests = 8,
    kMoney = 10,
    kFennickPool = 11,
    kCameraSpeed = 13,
    kCameraScale = 14,
    kTreeGold = 19,
    kDayNight = 20,
    kTime = 21,
    kCollection = 28,
    kActLists = 30,
    kEquip = 32,
    kVarkonKill = 33,
    kCountSlots = 34,
    kAchievements = 36,
    kAllKills = 37,
    kDoneFlags = 41,
};

using SaveFile = StateTest;

TEST_F(SaveFile, FirstStartWritesTheDefaultFileAndTheFirstTickTheFullTable) {
    // Read before any tick. The file still has an empty achievement list and 32 done flags,
    // although the General in memory already holds 41 of each; the first step brings the file
    // level.
    VariantList first = values_on_disk();
    ASSERT_EQ(first.size(), kSavedValues);
    EXPECT_EQ(first[kInventory].as_list().size(), 71u);
    EXPECT_TRUE(first[kAchievements].as_list().empty());
    EXPECT_EQ(first[kDoneFlags], Variant(VariantList(32, Variant(false))));
    EXPECT_EQ(first[kCollection].as_list().size(), 12u);
    EXPECT_TRUE(g.is_saves_load);
    EXPECT_EQ(g.acvivements.size(), 41u);
    EXPECT_EQ(g.completed_acvivements.size(), 41u);

    h.step();
    VariantList next = values_on_disk();
    ASSERT_EQ(next.size(), kSavedValues);
    EXPECT_EQ(next[kAchievements].as_list().size(), 41u);
    EXPECT_EQ(next[kDoneFlags], Variant(VariantList(41, Variant(false))));
    EXPECT_EQ(next[kInventory].as_list().size(), 72u);
    EXPECT_EQ(next[kCollection].as_list().size(), 13u);
}

// An older version wrote fewer values: what it wrote loads, the rest takes defaults.
TEST_F(SaveFile, AFileEndingEarlyKeepsItsValuesAndDefaultsTheRest) {
    h.step();
    // None of these is a default, so each field shows whether it was read from the file or reset.
    g.money = 777;
    g.varkon_kill = true;
    g.all_kills = 12;
    g.camera_speed = 3;
    g.count_slots = 5;
    const VariantList full = values_now();
    // A file cut after n values holds positions 0 to n - 1, so a value survives exactly when n is
    // greater than its position. With 12, money (10) survives and camera speed (13) does not; with
    // 36, the boss flag (33) and slot count (34) survive too, but the kills (37) are lost.
    for (size_t ends_after : {12u, 36u}) {
        SCOPED_TRACE(ends_after);
        load_values(VariantList(full.begin(), full.begin() + ends_after));
        EXPECT_EQ(values_on_disk().size(), kSavedValues) << "a cut file is rewritten whole at once";
        EXPECT_EQ(g.money, 777);
        EXPECT_EQ(g.varkon_kill, ends_after > kVarkonKill);
        EXPECT_EQ(g.count_slots, ends_after > kCountSlots ? 5 : 3);
        EXPECT_EQ(g.camera_speed, ends_after > kCameraSpeed ? 3 : 7);
        EXPECT_EQ(g.all_kills, 0);
        EXPECT_EQ(g.time, "day");
        EXPECT_EQ(g.stand_collection_player.size(), 13u);
        EXPECT_EQ(g.acvivements.size(), 41u);
        EXPECT_EQ(g.completed_acvivements.size(), 41u);
        EXPECT_EQ(g.equip_inventory.size(), 6u);
    }
}

TEST_F(SaveFile, APoolReadBelowFullStartsItsRefillAndStopsWhenFull) {
    VariantList values = values_now();
    // A full pool needs no timer; only a value below 10000 starts one on loading.
    values[kFennickPool] = Variant(10000);
    load_values(values);
    EXPECT_TRUE(g.timer.is_stopped());

    values[kFennickPool] = Variant(6000);
    load_values(values);
    EXPECT_FALSE(g.timer.is_stopped());
    EXPECT_EQ(g.timer->wait_time, 60.0);
    // Each run adds 2000: 6000, 8000, 10000. The run after that finds the pool full and stops the
    // timer.
    h.step_seconds(60);
    EXPECT_EQ(g.fennick_money_quest, 8000);
    h.step_seconds(60);
    EXPECT_EQ(g.fennick_money_quest, 10000);
    h.step_seconds(120);
    EXPECT_EQ(g.fennick_money_quest, 10000);
    EXPECT_TRUE(g.timer.is_stopped());
    EXPECT_EQ(values_on_disk()[kFennickPool], Variant(10000));
}

TEST_F(SaveFile, QuestIdsKeepTheKindTheyWereGrantedWith) {
    g.complete_quests = {Variant(2), Variant(2.05)};
    g.quests = {Dict{{"ID", 3}, {"NAME", "a"}}, Dict{{"ID", 3.3}, {"NAME", "b"}}};
    g.save_save();
    g.complete_quests.clear();
    g.quests.clear();
    g.load_save();
    ASSERT_EQ(g.complete_quests.size(), 2u);
    // Variant(2) equals Variant(2.0), as the comparison below relies on, so equality alone would
    // miss an id that came back as a real.
    EXPECT_TRUE(g.complete_quests[0].is_int());
    EXPECT_TRUE(g.complete_quests[1].is_real());
    EXPECT_EQ(g.complete_quests[0], Variant(2.0));
    EXPECT_EQ(g.complete_quests[1], Variant(2.05));
    ASSERT_EQ(g.quests.size(), 2u);
    EXPECT_TRUE(g.quests[0].get("ID").is_int());
    // An exact comparison of doubles: an id squeezed through a float would return as about
    // 3.29999995 and fail.
    EXPECT_EQ(g.quests[1].get("ID").as_real(), 3.3);
}

TEST_F(SaveFile, TheTrainingArenaWritesNothingButStillRepairs) {
    enter_scene("TrainingArena");
    const std::string before = read_bytes(save_path());
    // Changed so that a write would alter the bytes; with the old values, a rewritten file could
    // look untouched.
    g.money = 4242;
    g.expirience_points = 10;
    g.save_save();
    EXPECT_EQ(read_bytes(save_path()), before);
    // The repair half of save_save runs even here: the 10 experience points are used up and
    // level_points stands at 2.
    EXPECT_EQ(g.expirience_points, 0);
    EXPECT_EQ(g.level_points, 2);

    enter_scene("TulvarMap");
    g.save_save();
    EXPECT_EQ(values_on_disk()[kMoney], Variant(4242));
}

// A value of the wrong kind or out of range counts as missing and takes the
// default; lists keep their good elements.
TEST_F(SaveFile, DamagedValuesTakeTheirDefaults) {
    // A float, since it goes into Vec2 components; the day cycle row uses a double instead.
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        size_t index;
        Variant bad;
        // Takes the General as const, so a check can look at the result but not disturb it for the
        // next row.
        std::function<void(const game::General&)> check;
    } cases[] = {
        {"money as text", kMoney, "lots", [](auto& g) { EXPECT_EQ(g.money, 0); }},
        {"money one gift from overflowing", kMoney, INT64_MAX - 5,
         [](auto& g) { EXPECT_EQ(g.money, 0); }},
        {"hp_max as a list", kHpMax, VariantList{}, [](auto& g) { EXPECT_EQ(g.hp_max, 100); }},
        {"time as a number", kTime, 5, [](auto& g) { EXPECT_EQ(g.time, "day"); }},
        {"day cycle not finite", kDayNight, std::nan(""),
         [](auto& g) { EXPECT_EQ(g.day_night_animation_second, 0.0); }},
        {"camera zoom not finite", kCameraScale, Vec2{nan, 1},
         [](auto& g) {
             // One bad component discards the whole vector: the valid 1 in y is not combined with
             // a default x.
             EXPECT_EQ(g.camera_scale, (Vec2{1, 1}));
         }},
        {"leaf rounds as a real", kTreeGold, 5.0,
         [](auto& g) { EXPECT_EQ(g.tree_gold_mini_game_completed, 0); }},
        {"negative storage count", kCountSlots, -2, [](auto& g) { EXPECT_EQ(g.count_slots, 3); }},
        {"absurd storage count", kCountSlots, int64_t(1) << 40,
         [](auto& g) { EXPECT_EQ(g.count_slots, 3); }},
        {"boss flag as text", kVarkonKill, "yes", [](auto& g) { EXPECT_FALSE(g.varkon_kill); }},
        {"stand number as a real", kStandNumber, 4.0,
         [](auto& g) {
             // 4.0 is not accepted as the integer 4. The name is derived from the number, so it
             // falls back to "None" with it.
             EXPECT_EQ(g.stand_number, 0);
             EXPECT_EQ(g.stand_index, "None");
         }},
        {"short equipment with a bad entry", kEquip, VariantList{7, "x"},
         [](auto& g) {
             // The 7 keeps its place, "x" becomes 0, and the list is filled with zeros up to its 6
             // places.
             EXPECT_EQ(g.equip_inventory, (std::vector<int64_t>{7, 0, 0, 0, 0, 0}));
         }},
        {"quests without ids", kQuests,
         VariantList{Dict{{"NAME", "a"}}, 5, Dict{{"ID", 2.1}}, Dict{{"ID", "x"}}},
         [](auto& g) {
             // Of the four entries only the one with a numeric ID stays; a missing ID, a text ID
             // and an entry that is no Dict are dropped whole.
             ASSERT_EQ(g.quests.size(), 1u);
             EXPECT_EQ(g.quests[0].get("ID"), Variant(2.1));
         }},
        {"quest items no slot could hold", kQuests,
         VariantList{Dict{{"ID", 2.1},
                          {"TREBOVANIA", VariantList{Vec2{INFINITY, 1}, Vec2{11, 5}, "x"}},
                          {"REWARD", VariantList{Vec2{6, 2}, Vec2{1e30f, 1}, Vec2{2, -3}}}}},
         [](auto& g) {
             // The quest itself survives and only its bad pairs go: an infinite or huge item
             // number, a negative count and a text.
             ASSERT_EQ(g.quests.size(), 1u);
             EXPECT_EQ(g.quests[0].get("TREBOVANIA"), Variant(VariantList{Vec2{11, 5}}));
             EXPECT_EQ(g.quests[0].get("REWARD"), Variant(VariantList{Vec2{6, 2}}));
         }},
        {"completed id as text", kCompleteQuests, VariantList{2, "x", 2.05},
         [](auto& g) {
             // Unlike a bad quest, a bad id is not dropped but turns into 0, so the entries after
             // it keep their positions.
             EXPECT_EQ(g.complete_quests, (VariantList{2, 0, 2.05}));
         }},
        {"act lists with a bad place", kActLists, VariantList{VariantList{4, "a"}, 5},
         [](auto& g) {
             // Repaired at both levels: the bad place inside a list becomes 0, and the 5 that
             // should be a list becomes an empty one.
             EXPECT_EQ(g.stand_select_slots, (std::vector<std::vector<int64_t>>{{4, 0}, {}}));
         }},
        {"inventory slots out of range", kInventory,
         VariantList{Vec2{7, 8}, "x", Vec2{1.5f, 2}, Vec2{-1, 3}, Vec2{2, nan}},
         [](auto& g) {
             // Only Vec2{7, 8} is usable; a text, a fractional item, a negative item and a count
             // that is not a number are refused, and the list still gets its 72 slots. The count
             // of 1 below is of filled slots, not of the 8 pieces.
             ASSERT_EQ(g.items_inventory.size(), 72u);
             EXPECT_EQ(g.items_inventory[0], (Vec2{7, 8}));
             EXPECT_EQ(g.all_item_count_inv(), 1);
         }},
        {"done flags not booleans", kDoneFlags, VariantList{true, 1, "x"},
         [](auto& g) {
             // Only a real boolean counts, so the integer 1 reads as false, and the missing flags
             // are filled up to 41.
             ASSERT_EQ(g.completed_acvivements.size(), 41u);
             EXPECT_TRUE(g.completed_acvivements[0]);
             EXPECT_FALSE(g.completed_acvivements[1]);
         }},
    };
    // Moved off their defaults, false and 3, so that the rows for the flag and the slot count
    // prove a reset.
    g.varkon_kill = true;
    g.count_slots = 4;
    const VariantList good = values_now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new copy for each row, so exactly one value is bad at a time.
        VariantList values = good;
        values[c.index] = c.bad;
        load_values(values);
        c.check(g);
    }
}

// The boss flag was forgotten by the repair of old files; it must default too.
TEST_F(SaveFile, AFileEndingBeforeTheBossFlagClearsIt) {
    g.varkon_kill = true;
    VariantList values = values_now();
    // Keeps positions 0 to 32, ending just before the flag. Memory still says true, so the load
    // has to set it to false rather than leave it.
    load_values(VariantList(values.begin(), values.begin() + kVarkonKill));
    EXPECT_FALSE(g.varkon_kill);
}

TEST_F(SaveFile, AnAbsentFileLoadsNothingAndTheCheckWritesOnlyWhenAbsent) {
    g.money = 5;
    g.save_save();
    const std::string saved = read_bytes(save_path());
    // Differs from the 5 in the file, so a needless rewrite would change the bytes.
    g.money = 6;
    g.saves_exist_check();
    EXPECT_EQ(read_bytes(save_path()), saved);

    std::filesystem::remove(save_path());
    g.load_save();
    // Without a file the load leaves memory as it is, unlike a short file, whose missing values
    // are reset.
    EXPECT_EQ(g.money, 6);
    g.saves_exist_check();
    EXPECT_EQ(values_on_disk()[kMoney], Variant(6));
}

}  // namespace
}  // namespace test
