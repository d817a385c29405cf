/*
 * Pins down the fixed tables General holds once the game has booted: the item catalogue, shop and
 * cafe rows, tutorial texts, donors, enemies and achievements. Much of the checking is about how
 * rows are found, since some tables are indexed by ID, some by ID shifted by one, and tutorials by
 * searching for a number. Exact sizes and totals make a lost, doubled or misplaced row show up.
 * The last tests cover marking achievements and reaching General's methods and signals by name.
 */
#include <map>
#include <set>

#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using Tables = StateTest;

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. "Хот" is
// six bytes but counts as 3.
size_t code_points(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST_F(Tables, TheCatalogueIsIndexedByItemId) {
    ASSERT_EQ(g.items_all_shop.size(), 32u);
    std::set<int64_t> plain_items;
    for (size_t id = 0; id < g.items_all_shop.size(); ++id) {
        const auto& row = g.items_all_shop[id];
        // A row's position must equal its ID, because lookups use the ID directly as an index. A
        // row inserted in the middle would shift all later ones.
        EXPECT_EQ(row.get("ID"), Variant(int64_t(id)));
        EXPECT_EQ(row.get("COST").as_int() % 2, 0) << "sell price is half the cost";
        if (row.get("TYPE") == Variant("предмет")) plain_items.insert(int64_t(id));
    }
    // Comparing the whole set also catches a seventh row wrongly given this type.
    EXPECT_EQ(plain_items, (std::set<int64_t>{0, 1, 2, 3, 5, 11}));
    EXPECT_EQ(g.items_all_shop[0].get("NAME"), Variant(""));
    EXPECT_EQ(g.items_all_shop[4].get("TYPE"), Variant("анитквар"));
    EXPECT_EQ(g.items_all_shop[31].get("NAME"), Variant("Хот-Дог"));
}

// Shop and cafe rows carry ItemIndexes: row ID + 1 names the same item in the catalogue.
TEST_F(Tables, ShopAndCafeRowsPointIntoTheCatalogue) {
    const std::vector<std::pair<std::string, int64_t>> shop{
        {"Стрела", 0}, {"Диск", 1}, {"Стальной Шар", 10}, {"Квембрила", 4}};
    ASSERT_EQ(g.items_shop.size(), shop.size());
    for (size_t i = 0; i < shop.size(); ++i) {
        EXPECT_EQ(g.items_shop[i].get("NAME"), Variant(shop[i].first));
        EXPECT_EQ(g.items_shop[i].get("ID"), Variant(shop[i].second));
        // Shop ID 0 points to catalogue row 1 and ID 10 to row 11. The nameless row 0 is therefore
        // out of reach for a shop ID.
        EXPECT_EQ(g.items_all_shop[size_t(shop[i].second + 1)].get("NAME"), Variant(shop[i].first));
        EXPECT_TRUE(g.items_shop[i].get("DISCRIPTION").is_string());
    }
    // Starting with one copy and adding eleven with a leading space gives twelve copies with no
    // space at either end.
    std::string quem = "quem pls";
    for (int i = 1; i < 12; ++i) quem += " quem pls";
    EXPECT_EQ(g.items_shop[3].get("DISCRIPTION"), Variant(quem));

    // The order matters, as rows are compared by position. The highest ID, 30, leads to row 31,
    // the last of the 32 in the catalogue.
    const std::vector<int64_t> cafe{15, 16, 17, 18, 19, 6, 20, 21, 22, 23, 25, 30};
    ASSERT_EQ(g.cafe_shop.size(), cafe.size());
    for (size_t i = 0; i < cafe.size(); ++i) {
        EXPECT_EQ(g.cafe_shop[i].get("ID"), Variant(cafe[i]));
        EXPECT_EQ(g.cafe_shop[i].get("TYPE"), Variant("экипировка"));
        // The cafe repeats the catalogue's price, so changing a cost in one table means changing
        // it in the other.
        EXPECT_EQ(g.cafe_shop[i].get("COST"), g.items_all_shop[size_t(cafe[i] + 1)].get("COST"));
    }
}

TEST_F(Tables, TutorialEntriesAreFoundByNumericId) {
    ASSERT_EQ(g.tutorial_array.size(), 63u);
    // A set drops duplicates, so its final size of 63, equal to the row count, proves that no two
    // entries share an ID.
    std::set<double> ids;
    for (const auto& e : g.tutorial_array) {
        // Even whole IDs must be stored as reals, since as_real() reads them here.
        EXPECT_TRUE(e.get("ID").is_real());
        ids.insert(e.get("ID").as_real());
        const std::string& text = e.get("Text").as_string();
        // Entry 5 is the one with an empty text, so it skips the length limits.
        if (e.get("ID").as_real() == 5.0) {
            EXPECT_EQ(text, "");
            continue;
        }
        // The limits are in characters, because a Cyrillic letter takes two bytes and size() would
        // count it twice.
        EXPECT_GE(code_points(text), 142u) << e.get("ID").to_string();
        EXPECT_LE(code_points(text), 654u);
        EXPECT_EQ(text.find('\n'), std::string::npos);
    }
    EXPECT_EQ(ids.size(), 63u);
    EXPECT_EQ(g.tutorial_array[31].get("ID"), Variant(1.21));  // inserted after 8.3, not by id
    EXPECT_GE(g.check_tutorial_array(13), 0);
    // An integer argument must find the same row as the equal real one.
    EXPECT_EQ(g.check_tutorial_array(13), g.check_tutorial_array(13.0));
    // An ID that isn't in the table gives -1, whereas entry 5 below is found despite its empty
    // text.
    EXPECT_EQ(g.check_tutorial_array(6.3), -1);
    EXPECT_GE(g.check_tutorial_array(5.0), 0);
}

TEST_F(Tables, DonorsHaveTheirPlaquesAndAWorkingCopy) {
    ASSERT_EQ(g.thanks_array.size(), 57u);
    // The working copy must start out equal to the full list, in the same order.
    EXPECT_EQ(g.thanks_copy_array, g.thanks_array);
    std::map<int64_t, int> per_kind;
    std::map<std::string, int> nicknames;
    int lower = 0, broken_lines = 0;
    for (const auto& d : g.thanks_array) {
        ++per_kind[d.get("TYPE_TABLE").as_int()];
        const std::string& nick = d.get("NICKNAME").as_string();
        ++nicknames[nick];
        // Counts nicknames without a Latin capital. Bytes of Cyrillic letters lie outside A to Z,
        // so a Cyrillic capital doesn't disqualify a name.
        lower +=
            std::none_of(nick.begin(), nick.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        const std::string& note = d.get("TEXT_DISCRPT").as_string();
        // Adds at most 1 per note, however many line breaks it contains.
        broken_lines += note.find('\n') != std::string::npos;
        EXPECT_GE(code_points(nick), 2u);
        EXPECT_LE(code_points(nick), 22u);
        EXPECT_GE(code_points(note), 2u);
        EXPECT_LE(code_points(note), 136u);
    }
    // The kinds add up to all 57 rows: 27 + 12 + 10 + 4 and four single ones.
    EXPECT_EQ(per_kind, (std::map<int64_t, int>{
                            {1, 27}, {2, 12}, {3, 10}, {4, 4}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
    // One fewer than the rows, so exactly one nickname appears twice.
    EXPECT_EQ(nicknames.size(), 56u);
    EXPECT_EQ(lower, 53);
    EXPECT_EQ(broken_lines, 1);
}

TEST_F(Tables, EnemiesFindTheirRowByIdMinusOne) {
    ASSERT_EQ(g.enemy_list.size(), 4u);
    EXPECT_EQ(g.enemy_list[0].get("HP"), Variant(75));
    EXPECT_EQ(g.enemy_list[3].get("RAGE"), Variant(3.5));
    // Enemy IDs start at 1, so ID 3 is row 2; an ID of 0 would index before the table.
    const int bully_id = 3;
    EXPECT_EQ(g.enemy_list[bully_id - 1].get("HP"), Variant(30));
    EXPECT_EQ(g.enemy_list[1].get("HP"), Variant(999999999));
}

TEST_F(Tables, AchievementsHaveOneFlagEachAndOnlyTheLastIsSecret) {
    ASSERT_EQ(g.acvivements.size(), 41u);
    // Index 40 is the last of 41, so the flag must be true there and false in all earlier rows.
    for (size_t i = 0; i < g.acvivements.size(); ++i)
        EXPECT_EQ(g.acvivements[i].get("SEKRET"), Variant(i == 40)) << i;
    EXPECT_EQ(g.acvivements[0].get("NAME"), Variant("Убийца"));
    EXPECT_EQ(g.acvivements[20].get("NAME"), Variant("KONO VARKON DA"));

    g.completed_acvivements.resize(3);  // as a short file would leave them
    // Must bring the flags back to one per achievement, or indexing them by ID would run past the
    // end.
    g.achivements_add();
    EXPECT_EQ(g.completed_acvivements.size(), 41u);
}

// Marking from outside is bounds-checked and queues an id once.
TEST_F(Tables, MarkingAnAchievementQueuesItOnce) {
    EXPECT_TRUE(g.acvivement_mark(40));
    // A repeat still returns true: the result says that the ID exists, not that the mark is new.
    // Valid IDs are 0 to 40, so 41 is the first one refused.
    EXPECT_TRUE(g.acvivement_mark(40));
    EXPECT_FALSE(g.acvivement_mark(41));
    EXPECT_FALSE(g.acvivement_mark(-1));
    EXPECT_TRUE(g.completed_acvivements[40]);
    EXPECT_EQ(g.avivements_message, (std::vector<int64_t>{40}));
}

// Other scripts reach General by method name; a name missing from the
// registry would make their calls do nothing, silently.
TEST_F(Tables, EveryOperationIsReachableByName) {
    for (const char* name : {"save_save",
                             "load_save",
                             "saves_exist_check",
                             "check_variables_null",
                             "audio_settings_check",
                             "remove_status",
                             "items_all_add",
                             "items_shop_add",
                             "items_cafe_add",
                             "add_item",
                             "remove_item",
                             "delete_item",
                             "check_array",
                             "check_array_counts",
                             "check_array_item_count",
                             "check_array_invent_zero",
                             "all_item_count_inv",
                             "enemy_add",
                             "tutorials_add",
                             "tutorial_general_add",
                             "check_tutorial_array",
                             "add_thanks",
                             "achivements_add",
                             "achivements_check",
                             "stand_index_check",
                             "stand_append_collections",
                             "message_spawn",
                             "timer_fennick_start",
                             "fennick_money_up",
                             "nail_timer_start"})
        EXPECT_TRUE(g.has_method(name)) << name;
    // Goes through the registry for real: the integer argument must be converted and the result
    // returned, matching the direct call.
    EXPECT_EQ(engine::call(&g, "check_tutorial_array", 13), Variant(g.check_tutorial_array(13)));
    // Signals are looked up by name as well, and an unknown one would give null.
    EXPECT_NE(g.signal("arrow_activated"), nullptr);
}

}  // namespace
}  // namespace test
