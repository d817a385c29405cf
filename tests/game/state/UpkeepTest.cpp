/*
 * Writes fields of General straight through g, steps the game through h, and checks what the tick
 * made of them in g, in the engine's services or in the save file. Some tests need no tick:
 * remove_status and stand_index_check are called directly, and the timer repair is reached through
 * a save. A value set after a step waits for the next one, so the order of writes and steps
 * matters.
 */
#include "engine/audio/AudioServer.h"
#include "engine/core/Timer.h"
#include "engine/render/DisplayService.h"
#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using Upkeep = StateTest;

TEST_F(Upkeep, DisplayAndSoundFollowTheSettingsEveryTick) {
    g.vsync_enabled = false;
    g.sfx_enabled = false;
    g.db_music = -20;
    h.step();
    auto& audio = engine::AudioServer::of(h.tree());
    EXPECT_FALSE(h.tree().service<engine::DisplayService>().vsync_enabled());
    EXPECT_TRUE(audio.is_bus_mute("SFX"));
    EXPECT_FALSE(audio.is_bus_mute("Music"));
    EXPECT_EQ(audio.bus_volume_db("Music"), -20.0f);
    // Mute and volume are separate: the muted SFX bus still reports its -3 dB.
    EXPECT_EQ(audio.bus_volume_db("SFX"), -3.0f);
    g.sfx_enabled = true;
    g.vsync_enabled = true;
    h.step();
    EXPECT_FALSE(audio.is_bus_mute("SFX"));
    EXPECT_TRUE(h.tree().service<engine::DisplayService>().vsync_enabled());
}

TEST_F(Upkeep, AnotherStoragePlaceIsPaddedSavedAndPriced) {
    h.step();
    g.count_slots = 4;
    h.step();
    EXPECT_EQ(g.stand_slots, (std::vector<int64_t>{0, 0, 0, 0}));
    EXPECT_EQ(g.stand_select_slots.size(), 4u);
    EXPECT_EQ(g.current_price_slot, 150);
    // No save is asked for here, so the tick itself brought it about. 26 is the list's place among
    // the saved values and shifts if one is inserted before it.
    EXPECT_EQ(values_on_disk()[26].as_list().size(), 4u);
}

TEST_F(Upkeep, EachTickKeepsTheSmallRules) {
    g.run_activate = true;
    // One entry more than is kept: the seventh goes, the first six keep their order.
    g.equip_inventory = {1, 2, 3, 4, 5, 6, 7};
    g.money_indicator_cratco = false;
    h.step();
    EXPECT_EQ(g.run_scale, 1.2);
    EXPECT_EQ(g.equip_inventory, (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(g.money_indicator_cratco);
    g.run_activate = false;
    h.step();
    EXPECT_EQ(g.run_scale, 1.0);
}

TEST_F(Upkeep, TheCollectionTakesTheCurrentZezidAndTheFormsItGrewFrom) {
    struct Case {
        int64_t stand;
        std::vector<int64_t> seen;  // places that hold their Zezid
    } cases[] = {{12, {6, 7, 12}}, {9, {4, 5, 9}}, {13, {2, 13}}, {14, {}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stand);
        // Emptied for each case, so that nothing the previous Stand left counts as seen. 14 lies
        // past the 13 places and 0 stands for none, so both leave them empty.
        g.stand_collection_player.assign(13, 0);
        g.stand_number = c.stand;
        h.step();
        std::vector<int64_t> seen;
        for (int64_t s : g.stand_collection_player)
            if (s != 0) seen.push_back(s);
        EXPECT_EQ(seen, c.seen);
    }
    // With no current Stand the 3 can only come from the slots. It lands at index 2, its number
    // less one.
    g.stand_number = 0;
    g.stand_slots = {0, 3, 0};
    h.step();
    EXPECT_EQ(g.stand_collection_player[2], 3) << "stored Stands count as seen";
}

TEST_F(Upkeep, NailActsGetTheirActLists) {
    for (auto [stand, acts] :
         {std::pair{4, std::vector<int64_t>{4}}, {5, {4, 5}}, {9, {4, 5, 9}}}) {
        g.stand_number = stand;
        g.stand_select.clear();
        h.step();
        EXPECT_EQ(g.stand_select, acts) << stand;
    }
    g.stand_number = 5;
    // Stand 5 alone would give {4, 5}; the three entries must not be cut down to that.
    g.stand_select = {4, 5, 9};
    h.step();
    EXPECT_EQ(g.stand_select.size(), 3u) << "a longer list stays";
}

// The repair runs when more than 3 s have passed (and before every save), and
// converts 10 points a run.
TEST_F(Upkeep, EveryThreeSecondsTenExperiencePointsBecomeALevel) {
    h.step();  // the first tick saves (the collection grows), which repairs too
    g.null_check_counter = 0;
    // 25 points leave 15 at level 2, then 5 at level 3; 5 is less than 10, so the third run
    // changes nothing.
    g.expirience_points = 25;
    h.step_seconds(2.9);
    EXPECT_EQ(g.level_points, 1);
    h.step_seconds(0.2);
    EXPECT_EQ(g.level_points, 2);
    EXPECT_EQ(g.expirience_points, 15);
    h.step_seconds(3.1);
    EXPECT_EQ(g.level_points, 3);
    h.step_seconds(3.1);
    EXPECT_EQ(g.level_points, 3);
    EXPECT_EQ(g.expirience_points, 5);
}

// A busy-flag timer attached to a scene node dies with it: it reads stopped
// at once, and the repair hands out a fresh one.
TEST_F(Upkeep, ATimerThatDiedWithItsSceneIsReplaced) {
    enter_scene("DefaultEnemyArena");
    game::General::attach_timer(g.combo_enemy_timer, *h.tree().current_scene());
    g.combo_enemy_timer->one_shot = true;
    g.combo_enemy_timer.start(5);
    EXPECT_FALSE(g.combo_enemy_timer.is_stopped());

    enter_scene("TulvarMap");
    EXPECT_TRUE(g.combo_enemy_timer.is_stopped());
    // The handle is now empty, yet is_stopped with a dot still answers; an arrow would go through
    // to the timer that is gone.
    EXPECT_FALSE(g.combo_enemy_timer);
    g.save_save();
    ASSERT_TRUE(g.combo_enemy_timer);
    EXPECT_TRUE(g.combo_enemy_timer.is_stopped());
    // The new timer hangs on General, not on the scene, so the next scene change does not take it
    // along.
    EXPECT_EQ(g.combo_enemy_timer->parent(), &g);
}

TEST_F(Upkeep, TheFrameCallbackFollowsTheSceneName) {
    h.step();
    EXPECT_EQ(g.current_scene_name, "BlackScreen");
    g.enabled_to_check_current_scene = false;
    enter_scene("TulvarMap");
    EXPECT_EQ(g.current_scene_name, "BlackScreen");
}

TEST_F(Upkeep, RemoveStatusTakesTheFirstOccurrenceOnly) {
    g.enemy_current_status = {3, 4, 3};
    g.remove_status(3);
    EXPECT_EQ(g.enemy_current_status, (std::vector<int64_t>{4, 3}));
    g.remove_status(9);
    EXPECT_EQ(g.enemy_current_status, (std::vector<int64_t>{4, 3}));
}

TEST_F(Upkeep, StandNamesFollowTheNumbers) {
    struct Case {
        int64_t stand;
        const char* index;
        const char* side;
    } cases[] = {{6, "MundrelAct1", "Right"},
                 {7, "MundrelAct0", "Horizontal"},
                 {0, "None", "Horizontal"},
                 {13, "OBKV", "Left"},
                 {99, "OBKV", "Left"}};
    // The fields are not reset between rows, and 99 expects what 13 gave just before it, so keep
    // these two in order.
    for (const Case& c : cases) {
        g.stand_number = c.stand;
        g.stand_index_check();
        EXPECT_EQ(g.stand_index, c.index) << c.stand;
        EXPECT_EQ(g.stand_direction_set, c.side) << c.stand;
    }
    g.techic_number = 1;
    g.stand_index_check();
    EXPECT_EQ(g.techic_index, "SPIN");
}

}  // namespace
}  // namespace test
