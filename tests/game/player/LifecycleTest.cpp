// The player's start-up and the steps of its loop that keep the state:
// the save reload, the health refill and regeneration, the fight timer, the
// bounds, and what is published for the other scripts.
#include "engine/core/Timer.h"
#include "engine/physics/CollisionShape.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using Lifecycle = PlayerFixture;

// The file holds 777 and memory 5, so the money tells which one is in use. The reload waits for
// is_saves_load to be down and raises it, which is why the 6 set after it survives the last scene.
TEST_F(Lifecycle, OnlyTheTrainingArenaNeverReloadsTheSave) {
    g.money = 777;
    g.save_save();
    g.money = 5;
    g.is_saves_load = false;
    enter("TrainingArena");
    EXPECT_EQ(g.money, 5);
    EXPECT_FALSE(g.is_saves_load);
    enter("DefaultEnemyArena");
    EXPECT_EQ(g.money, 777);
    EXPECT_TRUE(g.is_saves_load);
    g.money = 6;
    enter("PlayerArena");
    EXPECT_EQ(g.money, 6) << "loaded once since the menu";
}

TEST_F(Lifecycle, OutsideTheArenasHealthIsRefilledEveryTick) {
    g.truly_hp_max = 120;
    // The first step runs in an arena, where low health must stay as it is.
    g.heart_points = 10;
    step();
    EXPECT_EQ(g.heart_points, 10);
    for (const char* scene : {"TulvarMap", "Shop"}) {
        enter(scene);
        g.heart_points = 10;
        // Differs from truly_hp_max on purpose: the refill must bring the maximum back to 120
        // first and then fill the health to that, not to 150.
        g.hp_max = 150;
        step();
        EXPECT_EQ(g.hp_max, 120);
        EXPECT_EQ(g.heart_points, 120);
    }
    enter("WinScreen");
    g.heart_points = 10;
    step();
    EXPECT_EQ(g.heart_points, 10);
}

TEST_F(Lifecycle, RegenerationStepsEveryThreeSecondsInArenas) {
    g.hp_max = 100;
    g.heart_points = 99.9;
    g.regen_boost = 0.3;
    seconds(2.9);
    EXPECT_EQ(g.heart_points, 99.9);
    // 3.1 s in all, just past the first tick: 99.9 + 0.3 gives 100.2, above the maximum of 100.
    // From there the next tick adds nothing. The exact comparison of doubles relies on the
    // rounding to tenths.
    seconds(0.2);
    EXPECT_EQ(g.heart_points, 100.2) << "not capped, and kept to tenths";
    seconds(3.1);
    EXPECT_EQ(g.heart_points, 100.2);

    g.heart_points = 50;
    // Each wait of 3.1 s is longer than the period, so a tick falls within it; under the time stop
    // that tick must add nothing.
    g.enemy_time_stop = true;
    seconds(3.1);
    EXPECT_EQ(g.heart_points, 50);
    g.enemy_time_stop = false;
    seconds(3.1);
    EXPECT_EQ(g.heart_points, 50.3);
}

TEST_F(Lifecycle, TheFightTimerCountsOutsideTheTownOnly) {
    seconds(2);
    // The tolerance is three steps at sixty a second, room for those run before the wait.
    EXPECT_NEAR(g.fight_timer, 2, 0.05);
    enter("TulvarMap");
    EXPECT_EQ(g.fight_timer, 0);
}

TEST_F(Lifecycle, StartUpResetsTheFightCountsAndTheZezidAndDropsTheOneSceneItems) {
    summon(1);
    g.count_attacks = 9;
    g.popadania = 3;
    // Zeros, because the reset value is one: a start-up that skipped this list would leave them
    // standing.
    g.nail_count.assign(10, 0);
    // add_item takes an index one below the ItemId, so these are ItemIds 4 and 9. The second has
    // two copies, and the whole stack must go.
    g.add_item(3, 1, false);
    g.add_item(8, 2, false);
    g.player_direct = "right";
    enter("PlayerArena");
    EXPECT_FALSE(g.stand_activated);
    EXPECT_EQ(g.count_attacks, 0);
    EXPECT_EQ(g.popadania, 0);
    EXPECT_EQ(g.nail_count, std::vector<int64_t>(10, 1));
    EXPECT_EQ(g.check_array(3), -1);
    EXPECT_EQ(g.check_array(8), -1);
    EXPECT_EQ(player().scale().x, -1.0f) << "mirrored to face right";
    EXPECT_FALSE(player().get_node_as<engine::CollisionShape>("ItemBox/Shape")->disabled);
}

// A block break that runs under General as a scene starts: the new scene
// starts unbroken, and the old timer goes once it has run out.
TEST_F(Lifecycle, StartUpRenewsTheBlockBreakWithoutLeavingTheOldTimerBehind) {
    step();
    const size_t children = g.child_count();
    engine::Timer* broken = g.block_glush.get();
    // Longer than the change of scene takes, so the timer is still running when the player starts
    // up.
    broken->wait_time = 5;
    broken->one_shot = true;
    broken->start();
    enter("PlayerArena");
    EXPECT_TRUE(g.block_glush.is_stopped());
    // Only the address is compared; the old timer may be freed at its end, so the pointer must not
    // be followed later on.
    EXPECT_NE(g.block_glush.get(), broken);
    seconds(5.1);
    // An equal count means that the new timer took the old one's place instead of adding to it.
    EXPECT_EQ(g.child_count(), children);
}

TEST_F(Lifecycle, TheTownPutsThePlayerBackWhereItLeft) {
    g.player_pos_save = {300, 200};
    enter("TulvarMap");
    EXPECT_EQ(pos(), Vec2(300, 200));
    // A zero position stands for nothing saved, and the player stays where the scene puts it.
    g.player_pos_save = {};
    enter("TulvarMap");
    EXPECT_EQ(pos(), Vec2(450, 250));
}

TEST_F(Lifecycle, ThePlayerIsKeptInsideTheArena) {
    // Walking may come nearer to the top and bottom than a dash: 25 px there (80 + 25 = 105, 420 -
    // 25 = 395) against 35 at the sides (850 - 35 = 815).
    struct {
        Vec2 pushed, lands;
    } cases[] = {{{900, 250}, {815, 250}},
                 {{10, 250}, {85, 250}},
                 {{450, 60}, {450, 105}},
                 {{450, 440}, {450, 395}}};
    for (const auto& c : cases) {
        place(c.pushed);
        EXPECT_EQ(pos(), c.lands);
    }
    g.enemy_cutscene_activate = true;  // then the enemy's own top and bottom count
    place({450, 90});
    EXPECT_EQ(pos(), Vec2(450, 125));
}

engine::Dict quest(engine::Variant id) {
    return engine::Dict{{"ID", id}, {"TREBOVANIA", engine::VariantList{}}};
}

// Zezid 5 is Act 2, so 2.1 and the completed 2 and 2.05 lie behind it and go, while 2.2 is still
// ahead and 3 is unrelated. In the training arena the lists stay whole, with 2.1 at index 1.
TEST(QuestCleanUp, TheZezidHeldMakesEarlierStepsMoot) {
    for (const char* scene : {"DefaultEnemyArena", "TrainingArena"}) {
        SCOPED_TRACE(scene);
        Arena a;
        a.enter(scene);
        a.g.quests = {quest(2.2), quest(2.1), quest(3)};
        a.g.complete_quests = {2, 2.05};
        a.choose_stand(5);
        a.step();
        const bool cleaned = std::string(scene) != "TrainingArena";
        EXPECT_EQ(a.g.search_id(2.1), cleaned ? -1 : 1);
        EXPECT_NE(a.g.search_id(2.2), -1);
        EXPECT_NE(a.g.search_id(3), -1);
        EXPECT_EQ(a.g.complete_quests.size(), cleaned ? 0u : 2u);
    }
}

// The second of the fight at which the wanderer comes, or -1 by `limit`.
int wanderer_comes(const char* scene, bool already_came, int limit) {
    Arena a;
    a.enter(scene);
    a.choose_stand(4);
    a.g.quests = {quest(2.2)};
    a.g.hollan_dialog_complete = already_came;
    auto* figure = a.player().get_node_as<engine::AnimationPlayer>("YSort/Hollan/Animations");
    for (int s = 1; s <= limit; ++s) {
        // Looks once per 60 steps, so the result is the first whole second at which the figure is
        // found playing.
        a.step(60);
        if (figure->is_playing()) return s;
    }
    return -1;
}

TEST(Wanderer, ComesInTheArenasOnlyOnce) {
    const int came = wanderer_comes("DefaultEnemyArena", false, 600);
    ASSERT_GT(came, 0);
    // Every arena draws the same numbers, so by then he would have come again.
    EXPECT_EQ(wanderer_comes("DefaultEnemyArena", true, came + 1), -1);
    EXPECT_EQ(wanderer_comes("TrainingArena", false, came + 1), -1);
}

TEST_F(Lifecycle, ThePublishedState) {
    place({500, 300});
    EXPECT_EQ(g.player_pos, Vec2(500, 300));
    EXPECT_EQ(g.player_warning_position, Vec2(0, -70));
    EXPECT_EQ(g.cam_pos_player, Vec2(519, 339));
    // The two corners lie 60 px to the sides and 20 px up and down from the player at (500, 300).
    EXPECT_EQ(g.player_navigation_pos_lt, Vec2(440, 280));
    EXPECT_EQ(g.player_navigation_pos_rb, Vec2(560, 320));
    EXPECT_EQ(g.player_current_frame, 1);
    EXPECT_EQ(player().get_node_as<engine::Node2D>("GarrowinBulletCreate")->position(),
              Vec2(-48, -64));
    place({560, 260});
    step();
    EXPECT_EQ(player().get_node_as<engine::Node2D>("GarrowinBulletCreate")->position(),
              Vec2(0, -64))
        << "the enemy stands within 80 px";
    // Index 6 is ItemId 7, the pizza, and eight of them raise the flag on the next step.
    g.add_item(6, 8, false);
    step();
    EXPECT_TRUE(g.pizza_8_yes);
}

}  // namespace
}  // namespace test
