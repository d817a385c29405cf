// The fight arenas' set-up (foods into one fight's boosts, health, the stun,
// the bounds, the music) and their layout, and the win and lose screens that
// end a fight: counters, achievements, figures and the way back to the town.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/render/Label.h"
#include "engine/render/OffscreenCanvas.h"
#include "engine/render/TileMap.h"
#include "game/boss/VarkonEnemy.h"
#include "tests/game/flow/FlowTest.h"
#include "tests/support/Screenshot.h"

namespace test {
namespace {

class FightArenas : public FlowTest {
protected:
    // A missing label gives a text with its path in it, so the failed comparison names the path
    // instead of crashing on null.
    std::string text(const std::string& path) {
        auto* label = h.node_as<engine::Label>(path);
        return label ? label->text() : "(no label " + path + ")";
    }
    // The queued achievements that depend on how a fight was won.
    std::set<int64_t> achievements() {
        // A set ignores the order in the queue, and the filter leaves out achievements that other
        // counters may bring at the same time.
        std::set<int64_t> out;
        for (int64_t id : g.avivements_message)
            if (id == 22 || id == 23 || id == 32 || id == 34 || id == 35) out.insert(id);
        return out;
    }
};

TEST_F(FightArenas, FoodsBecomeOneFightsBoosts) {
    // "left" is the equipment after the arena has opened, and the boosts are what the foods add up
    // to. hp_max is the health limit the fight starts with.
    struct Case {
        const char* arena;
        std::vector<int64_t> equipped;
        std::vector<int64_t> left;
        int64_t health;
        double luck, regen, speed, damage;
        double hp_max;
    };
    // One pizza of two is eaten: slot 0 empties, slot 1 keeps its 7, and health counts +3 once,
    // 100 + 3 = 103. The hairband (30) gives its regeneration and stays. 23 and 20 are different
    // foods, so both go and their effects add up to -6 health, 100 - 6 = 94.
    const Case cases[] = {
        {"DefaultEnemyArena", {7, 7, 0, 0, 0, 0}, {0, 7, 0, 0, 0, 0}, 3, 2, 0, 0, 0, 103},
        {"DefaultEnemyArena", {30, 0, 0, 0, 0, 0}, {30, 0, 0, 0, 0, 0}, 0, 0, 0.3, 0, 0, 100},
        {"DefaultEnemyArena", {23, 20, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, -6, 0, 0, 8, 5, 94},
        {"BullingEnemyArena", {18, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 1, 0, 0, 1, 0, 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arena) + " with " + std::to_string(c.equipped[0]));
        g.equip_inventory = c.equipped;
        // The boosts start from zero in each row, so a value left by the row before cannot pass
        // for this one's.
        g.health_boost = 0;
        g.lucky_boost = g.regen_boost = g.speed_boost = g.damage_boost = 0;
        g.truly_hp_max = 100;
        // 80 differs from the base of 100 to show which one an arena uses. The default arena
        // starts from truly_hp_max, and the bully's gives 80 + 1 = 81.
        g.hp_max = g.heart_points = 80;  // the bully's arena adds to what the player brings
        g.item_in_arm = "7";
        // The music is paused and the hand filled beforehand, so that the checks below see the
        // arena resume the one and empty the other.
        music.set_stream_paused(true);
        enter(std::string("GeneralGameScenes/") + c.arena);
        EXPECT_EQ(g.equip_inventory, c.left);
        EXPECT_EQ(g.health_boost, c.health);
        EXPECT_DOUBLE_EQ(g.lucky_boost, c.luck);
        EXPECT_DOUBLE_EQ(g.regen_boost, c.regen);
        EXPECT_DOUBLE_EQ(g.speed_boost, c.speed);
        EXPECT_DOUBLE_EQ(g.damage_boost, c.damage);
        EXPECT_DOUBLE_EQ(g.hp_max, c.hp_max);
        // The fight starts at full health, whatever the player came with.
        EXPECT_DOUBLE_EQ(g.heart_points, c.hp_max);
        EXPECT_EQ(g.item_in_arm, "0");
        EXPECT_FALSE(music.stream_paused());
        EXPECT_FALSE(g.glush_enemy_timer.is_stopped()) << "the enemy starts stunned";
        // Y grows downwards, so the top bound has the smaller value.
        EXPECT_LT(g.top_enemy_block_position.y, g.bottom_enemy_block_positon.y);
        EXPECT_LT(g.left_block_position.x, g.right_block_position.x);
        EXPECT_LT(g.top_block_position.y, g.bottom_block_positon.y);
    }
}

TEST_F(FightArenas, TheHudComesAfterTheFightAndHoldsTheWhiteFlash) {
    for (const char* arena : {"DefaultEnemyArena", "BullingEnemyArena", "VarkonEnemyArena"}) {
        SCOPED_TRACE(arena);
        enter(std::string("GeneralGameScenes/") + arena);
        engine::Node* root = h.tree().current_scene();
        // -1 stands for a child not found. A missing HUD fails the order check too, since -1 is
        // never greater than a valid index.
        int ysorting = -1, gui = -1;
        for (size_t i = 0; i < root->child_count(); ++i) {
            if (root->child(i)->name() == "YSorting") ysorting = int(i);
            if (root->child(i)->name() == "GUI") gui = int(i);
        }
        EXPECT_GE(ysorting, 0);
        // Among siblings the later child is drawn on top, so the order in the scene decides what
        // covers what.
        EXPECT_GT(gui, ysorting) << "the HUD draws over the fight";
        EXPECT_NE(h.node("GUI/WhiteScreenAnim"), nullptr);
    }
}

// The Rec. 709 weights turn a colour into one brightness, so an edge counts by how light or dark
// it looks and not by hue alone.
float luminance(engine::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// The floor's edge (a kerb, a painted line) runs on the bounds: 3 px either
// side of each bound, all along it, the picture changes sharply, so a player
// sees where the fight stops; the floor reaches past what the camera shows.
TEST_F(FightArenas, EachFloorShowsItsEdgeOnTheBounds) {
    engine::OffscreenCanvas canvas;
    ASSERT_TRUE(canvas.ok());
    for (const char* arena : {"DefaultEnemyArena", "BullingEnemyArena", "VarkonEnemyArena"}) {
        SCOPED_TRACE(arena);
        enter(std::string("GeneralGameScenes/") + arena);
        h.step();
        EXPECT_TRUE(h.screenshot().save(::testing::TempDir() + "arena_" + arena + ".png"));
        const auto* floor = h.node_as<engine::TileMap>("Floor");
        ASSERT_NE(floor, nullptr);
        const float left = g.left_block_position.x, right = g.right_block_position.x;
        const float top = g.top_block_position.y, bottom = g.bottom_block_positon.y;
        // The canvas is 640 x 360, so at 1.2 a view is 768 x 432 and reaches 384 and 216 pixels
        // from its centre. With the player on a bound, the margins of 400 and 230 cover that with
        // a little to spare.
        const engine::Rect2 ground = floor->extent();
        // A run zooms the view out to 1.2 world pixels per canvas pixel.
        const engine::Rect2 seen{left - 400, top - 230, right - left + 800, bottom - top + 460};
        // The intersection equals the view only if the whole view lies inside the floor.
        EXPECT_EQ(ground.intersection(seen), seen) << "the floor covers every view of the fight";
        struct Side {
            const char* name;
            // "out" points away from the fight, so one formula finds the inner and outer pixel of
            // all four sides.
            engine::Vec2 from, to, out;
        };
        const Side sides[] = {{"left", {left, top}, {left, bottom}, {-1, 0}},
                              {"right", {right, top}, {right, bottom}, {1, 0}},
                              {"top", {left, top}, {right, top}, {0, -1}},
                              {"bottom", {left, bottom}, {right, bottom}, {0, 1}}};
        for (const Side& side : sides)
            for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) {  // half way a court's centre line meets it
                const engine::Vec2 at = side.from + (side.to - side.from) * t;
                engine::Renderer& out = canvas.begin_frame();
                const engine::Vec2 centre{320, 180};
                // Only the floor is drawn, without fighters or HUD that could hide the edge. The
                // offset puts the tested point on the canvas centre: a floor at (0, 0) and a point
                // at (500, 300) give an origin of (-180, -120).
                floor->draw(out,
                            engine::Transform2D::from_parts(floor->global_position() - at + centre,
                                                            0, {1, 1}),
                            engine::Color());
                canvas.end_frame();
                // For the left bound "out" is (-1, 0), so the inner pixel is (323, 180) and the
                // outer one (317, 180).
                const engine::Vec2 inner = centre - side.out * 3, outer = centre + side.out * 3;
                const float step = std::abs(luminance(canvas.pixel(int(inner.x), int(inner.y))) -
                                            luminance(canvas.pixel(int(outer.x), int(outer.y))));
                // The difference is taken without its sign: the edge may go from dark to light or
                // the other way.
                EXPECT_GT(step, 0.12f) << side.name << " bound at " << at.x << ", " << at.y;
            }
    }
}

TEST_F(FightArenas, TheBossFightsAtNightWithRoomForItsTimeStops) {
    // Time and enemy boosts start with values the boss's arena must replace, or the checks would
    // pass on defaults.
    g.time = "day";
    g.enemy_damage_boost = g.enemy_speed_boost = 3;
    g.truly_hp_max = 100;
    g.hp_max = g.heart_points = 100;
    enter("GeneralGameScenes/VarkonEnemyArena");
    EXPECT_EQ(g.time, "night");
    EXPECT_EQ(g.enemy_damage_boost, 0);
    EXPECT_EQ(g.enemy_speed_boost, 0);
    // The knife rings and the roller need this much room between the side walls.
    EXPECT_GE(g.right_block_position.x - g.left_block_position.x, 1070);
    auto* boss = h.node_as<game::VarkonEnemy>("YSorting/Enemy");
    ASSERT_NE(boss, nullptr);
    // Eight seconds without a touch show that the arena keeps running with a plain 100 health
    // player and that neither side ends the fight at once.
    h.step_seconds(8);
    EXPECT_EQ(h.scene_name(), "VarkonEnemyArena");
    EXPECT_GT(boss->health, 0) << "the boss stands and fights";
}

TEST_F(FightArenas, TheRagesWhiteScreenFlashesOnceAndLowersTheBossesPulse) {
    enter("GeneralGameScenes/VarkonEnemyArena");
    h.step();
    auto& effect = *h.node_as<engine::AnimationPlayer>("GUI/WhiteScreenAnim");
    auto& white = *h.node_as<engine::CanvasItem>("GUI/WhiteScreen");
    // The waits already queued are counted after a settling tick, so that the later check measures
    // only what the flash adds.
    const size_t waits = h.tree().tick_queue().pending();
    g.interface_disabled = true;  // the boss raises both
    g.rage_mod_white_screen_activate = true;
    h.step();
    EXPECT_FALSE(g.rage_mod_white_screen_activate) << "the pulse stands one tick";
    EXPECT_EQ(effect.current_animation(), "RageMod");
    // 0.3 s are 18 ticks. A flag that was not lowered would start a sequence on each of them, and
    // the queue would grow far past the two extra waits allowed.
    h.step_seconds(0.3);
    EXPECT_FLOAT_EQ(white.modulate.a, 1) << "the screen is white";
    EXPECT_LE(h.tree().tick_queue().pending(), waits + 2)
        << "one sequence of the HUD, not one a tick";
    // A pulse while the white screen plays waits for its end.
    g.rage_mod_white_screen_activate = true;
    h.step();
    EXPECT_TRUE(g.rage_mod_white_screen_activate);
    // The second pulse stays raised until the first animation is over and is then taken, within
    // 180 ticks or three seconds. The animation playing afterwards is a new run of the same one.
    ASSERT_LE(step_until([&] { return !g.rage_mod_white_screen_activate; }, 180), 180u);
    EXPECT_EQ(effect.current_animation(), "RageMod");
    // The wait covers the whole second run, so the white must have faded out and the buttons be
    // back by its end.
    h.step_seconds(9);
    EXPECT_FLOAT_EQ(white.modulate.a, 0);
    EXPECT_FALSE(g.interface_disabled) << "the HUD's sequence has brought its buttons back";
}

TEST_F(FightArenas, AWinCountsAndAwardsByHowItWasWon) {
    struct Case {
        double hp, hp_max;
        int64_t techic, stand;
        std::set<int64_t> awarded;
    };
    // Full health brings 34 and 5 or less brings 35, so 4 of 4 earns both. 23 comes with neither
    // technique nor Zezid, 22 with a technique alone and 32 with a Zezid alone. The last row has
    // both and middling health, and earns none of the five.
    const Case cases[] = {
        {100, 100, 0, 0, {34, 23}}, {5, 100, 1, 0, {35, 22}}, {50, 100, 0, 7, {32}},
        {4, 4, 0, 0, {34, 35, 23}}, {50, 100, 1, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hp " << c.hp << "/" << c.hp_max << " technique "
                                        << c.techic << " Zezid " << c.stand);
        // An earlier row's achievements are marked as undone and the queue is emptied, so each row
        // is judged on its own win.
        g.completed_acvivements.assign(g.completed_acvivements.size(), false);
        g.avivements_message.clear();
        g.heart_points = c.hp;
        g.hp_max = c.hp_max;
        g.techic_number = c.techic;
        g.stand_number = c.stand;
        // The counters are read before entering, because the win screen itself adds the win.
        const int64_t kills = g.all_kills, wins = g.all_wins;
        enter("GeneralGameScenes/WinScreen");
        h.step_seconds(0.6);
        EXPECT_EQ(achievements(), c.awarded);
        EXPECT_EQ(g.all_kills, kills + 1);
        EXPECT_EQ(g.all_wins, wins + 1);
    }
}

TEST_F(FightArenas, TheWinScreenShowsTheFightsFiguresAndLeavesAfterItsOpening) {
    // The figures are chosen to show the rounding: 7.46 is rounded to 7.5, but 41.9 s is cut to 41
    // and 7 hits of 9, 77.8 %, to 77.
    g.damage_for_player_counts = 7.46;
    g.heart_points = 92.5;
    g.fight_timer = 41.9;
    g.popadania = 7;
    g.count_attacks = 9;
    g.damage_for_enemy_counts = 75;
    g.enemy_collision_stats.set("REWARD_TEXT", std::string("+5000$"));
    enter("GeneralGameScenes/WinScreen");
    h.step_seconds(0.6);
    EXPECT_EQ(text("Canvas/WinPanel/First"), "- кол-во пропущенного урона врага: 7.5");
    EXPECT_EQ(text("Canvas/WinPanel/Second"), "- оставшееся здоровье: 92.5");
    EXPECT_EQ(text("Canvas/WinPanel/Third"), "- время боя: 41 c.");
    EXPECT_EQ(text("Canvas/WinPanel/Fourth"), "- процент попадания: 77%");
    EXPECT_EQ(text("Canvas/WinPanel/Fifth"), "- общий урон: 75");
    EXPECT_EQ(text("Canvas/RewardPanel/Reward"), "награда: +5000$");

    // At 0.6 s the opening is still playing. The five ticks give a wrongly accepted touch time to
    // show.
    h.tap(320, 180);
    h.step(5);
    EXPECT_EQ(h.scene_name(), "WinScreen") << "a touch before the opening ends is ignored";
    h.step_seconds(1.5);
    // This is the same touch in the same place, so only the time that has passed makes it count.
    h.tap(320, 180);
    ASSERT_LE(step_until([&] { return h.scene_name() == "TulvarMap"; }), 600u);
}

TEST_F(FightArenas, ANoAttackWinAndAnEmptyRewardReadPlainly) {
    // With no attacks there is nothing to divide the hits by, so the screen must show 0 % without
    // working out a ratio.
    g.count_attacks = 0;
    g.popadania = 0;
    g.enemy_collision_stats.set("REWARD_TEXT", std::string());
    enter("GeneralGameScenes/WinScreen");
    h.step_seconds(0.6);
    EXPECT_EQ(text("Canvas/WinPanel/Fourth"), "- процент попадания: 0%");
    EXPECT_EQ(text("Canvas/RewardPanel/Reward"), "награда не заработана");
}

TEST_F(FightArenas, TheLoseScreenCountsTheDeathAndLeavesOnTheFirstTouchOnly) {
    // Four wins beforehand make it visible that a loss sets the count back to zero, while the
    // deaths go up by one.
    g.all_wins = 4;
    g.damage_for_enemy_counts = 12.5;
    const int64_t deaths = g.all_deaths;
    enter("GeneralGameScenes/LoseScreen");
    // The death is counted on entering, before any touch.
    EXPECT_EQ(g.all_deaths, deaths + 1);
    EXPECT_EQ(g.all_wins, 0);
    EXPECT_EQ(text("Canvas/Damage"), "весь нанесенный урон:12.5");
    // The fades of the change into this screen are dropped, so the counts at the end belong to the
    // way out alone.
    fades.clear();
    // Touches all through the change, its pause between fade-out and fade-in
    // among them, start no second change.
    for (int i = 0; i < 90; ++i) {
        h.tap(320, 180);
        h.step();
    }
    finish_change();
    EXPECT_EQ(h.scene_name(), "TulvarMap");
    // One fade of each kind means that one change ran from start to end. A second one would add to
    // the counts even if it led to the same town.
    EXPECT_EQ(std::count(fades.begin(), fades.end(), std::string("TrnstUp")), 1);
    EXPECT_EQ(std::count(fades.begin(), fades.end(), std::string("TrnstDown")), 1);
}

}  // namespace
}  // namespace test
