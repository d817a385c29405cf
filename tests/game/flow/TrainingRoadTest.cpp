// The road into the training arena and its controls: the replay a player
// would make from the start screen to punching the dummy, the arena's own
// set-up, the damage total's label and its reset, and the reload that keeps
// the total but is refused while the Zezid panel is open or the player is frozen.
#include <string>

#include "engine/input/InputReplay.h"
#include "engine/render/Label.h"
#include "engine/ui/TextureButton.h"
#include "game/enemies/EnemyCore.h"
#include "tests/game/flow/FlowTest.h"

namespace test {
namespace {

// The tests act on the arena from outside, through a recorded input, taps on fixed screen points
// or a button's signal, and read the outcome from the shared state g, the label's text and the
// music and transition objects. A change of scene runs over many ticks, so a test that sets one
// off calls finish_change before it looks at the new scene. Nodes are looked up again after a
// change, because pointers into the old scene do not outlive it.
class TrainingRoad : public FlowTest {
protected:
    // A missing label gives a placeholder text instead of a null access, so the comparison fails
    // with a readable message.
    std::string total_label() {
        auto* label = h.node_as<engine::Label>("GUI/DamageTrenirovka");
        return label ? label->text() : "(no label)";
    }
    void enter_training() {
        enter("GeneralGameScenes/TrainingArena");
        h.step();
    }
    void tap_reset_total() { h.tap(164, 20); }
    void tap_reload() { h.tap(198, 20); }
};

TEST_F(TrainingRoad, TheReplayPunchesTheDummyFromTheStartScreen) {
    std::string error;
    ASSERT_TRUE(engine::InputReplay::install(
        h.tree(), std::string(TULVAR_TEST_ASSETS) + "/input/to_training.txt", error))
        << error;
    // 540 ticks are 9 seconds at 60 ticks a second, the time the recording gets to reach the arena
    // and land its punches.
    h.step(540);
    ASSERT_EQ(h.scene_name(), "TrainingArena");
    EXPECT_GT(g.all_damage_tren, 0);
    EXPECT_EQ(total_label(), "Общий урон: 4") << "four bare-hand punches of 1";
    EXPECT_EQ(g.heart_points, g.hp_max) << "the dummy never hurts";
}

TEST_F(TrainingRoad, TheArenaSetsUpOnlyThePlayersSide) {
    // The odd values go in before the scene loads: those still there afterwards were left alone by
    // the set-up, and the "7" that turns into "0" was reset by it.
    g.item_in_arm = "7";
    g.top_enemy_block_position = {1, 2};
    g.bottom_enemy_block_positon = {3, 4};
    g.hp_max = g.heart_points = 7;
    enter_training();
    EXPECT_EQ(g.left_block_position, (engine::Vec2{60, 200}));
    EXPECT_EQ(g.right_block_position, (engine::Vec2{580, 200}));
    EXPECT_EQ(g.top_block_position, (engine::Vec2{320, 90}));
    EXPECT_EQ(g.bottom_block_positon, (engine::Vec2{320, 300}));
    EXPECT_EQ(g.top_enemy_block_position, (engine::Vec2{1, 2})) << "the last fight's";
    EXPECT_EQ(g.bottom_enemy_block_positon, (engine::Vec2{3, 4}));
    EXPECT_EQ(g.item_in_arm, "0");
    EXPECT_EQ(g.hp_max, 7);
    EXPECT_FALSE(music.stream_paused());
    EXPECT_TRUE(g.glush_enemy_timer.is_stopped()) << "the dummy is not stunned";
}

TEST_F(TrainingRoad, TheTotalShowsResetsAndOutlivesAReload) {
    enter_training();
    // The label shows a fraction only when there is one: 7.25 reads "7.25", while 4 reads "4".
    g.all_damage_tren = 7.25;
    h.step();
    EXPECT_EQ(total_label(), "Общий урон: 7.25");
    tap_reset_total();
    EXPECT_EQ(g.all_damage_tren, 0);
    EXPECT_EQ(total_label(), "Общий урон: 0");

    g.all_damage_tren = 4;
    auto* old_dummy = h.node_as<game::EnemyCore>("YSorting/Enemy");
    // A health of -30 differs from the -1 of a fresh dummy, so a dummy carried over by the reload
    // would be noticed.
    old_dummy->health = -30;
    g.block_glush.get()->start(5);  // the block button's lock
    tap_reload();
    finish_change();
    h.step();
    auto* dummy = h.node_as<game::EnemyCore>("YSorting/Enemy");
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(h.scene_name(), "TrainingArena");
    EXPECT_EQ(dummy->health, -1) << "a fresh dummy";
    EXPECT_EQ(total_label(), "Общий урон: 4");
    EXPECT_TRUE(g.block_glush.is_stopped()) << "the reloaded arena starts with no cooldown";

    enter("GeneralGameScenes/GeneralMenu");
    EXPECT_EQ(g.all_damage_tren, 0) << "the main menu ends the training";
}

TEST_F(TrainingRoad, TheReloadWaitsForTheZezidPanelAndForAFreeze) {
    // Each round raises just one of the two flags, so each has to refuse the reload by itself.
    // Both are lowered at the end, and the next round starts with neither.
    for (bool panel : {true, false}) {
        SCOPED_TRACE(panel ? "Zezid panel open" : "player frozen");
        enter_training();
        g.stands_panel_activate = panel;
        g.player_block_all = !panel;
        tap_reload();
        h.step(5);
        EXPECT_FALSE(transition.is_busy());
        g.stands_panel_activate = g.player_block_all = false;
    }
}

TEST_F(TrainingRoad, TheTownsPanelLeadsThereAndPausesTheMusic) {
    enter("GeneralGameScenes/TulvarMap");
    // The music is set running first, so the pause seen after the press can only come from the
    // press.
    music.set_stream_paused(false);
    auto* button = h.node_as<engine::TextureButton>("TrainingPanel/TextureButton");
    ASSERT_NE(button, nullptr);
    button->pressed.emit();
    EXPECT_TRUE(music.stream_paused());
    EXPECT_TRUE(transition.is_busy());
    finish_change();
    EXPECT_EQ(h.scene_name(), "TrainingArena");
    EXPECT_FALSE(music.stream_paused()) << "the arena starts its fight track";
}

}  // namespace
}  // namespace test
