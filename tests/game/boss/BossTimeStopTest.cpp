// The boss's own time stop: its warning, the player held, the zoom that
// closes the fight until it ends, the knife rings round the player and the
// roller that lands on it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "game/boss/BrallochVarkon.h"
#include "game/enemies/Knife.h"
#include "tests/game/boss/BossFixture.h"

namespace test {
namespace {

using engine::Vec2;

// The boss far from both walls, the player 300 px to its left.
void far_from_walls(BossArena& arena) {
    // x = 650 is 600 px from both bounds, which leaves room for the 500 px leap to end at 1150
    // without being cut at 1215. At 300 px from the player no combo begins.
    arena.place({650, 250}, {350, 250});
    arena.free_boss();
}

// Counted from attack(6), the checks fall at 0.95, 1.05, 13.85 and 14.15 s, close around the start
// at 1 s and the end at 14 s. The zoom's cutscene flag must drop earlier than the time stop, or
// the fight would stay closed throughout.
TEST(BossTimeStop, PlainTimeStopHoldsThePlayerFromOneToFourteenSeconds) {
    BossArena arena;
    far_from_walls(arena);
    arena.boss().attack(6);
    EXPECT_TRUE(arena.boss().warning_activate);
    EXPECT_TRUE(arena.g.player_block_attack);
    arena.seconds(0.95);
    EXPECT_FALSE(arena.g.enemy_time_stop) << "the warning runs for 1 s";
    arena.seconds(0.1);
    EXPECT_TRUE(arena.g.enemy_time_stop);
    EXPECT_TRUE(arena.g.player_block_all) << "the player is held";
    EXPECT_TRUE(arena.g.enemy_cutscene_activate) << "the zoom closes the fight";
    arena.seconds(12.8);
    EXPECT_TRUE(arena.g.enemy_time_stop);
    EXPECT_FALSE(arena.g.enemy_cutscene_activate) << "the zoom ended inside the time stop";
    arena.seconds(0.3);
    EXPECT_FALSE(arena.g.enemy_time_stop);
    EXPECT_FALSE(arena.g.player_block_attack);
}

// The player's time stop begins halfway through the warning, so the refusal is decided when the
// warning ends and not when the attack is chosen. A refused attack still has to give the player
// its attacks back.
TEST(BossTimeStop, RefusedWhileThePlayersOwnTimeStopRuns) {
    BossArena arena;
    far_from_walls(arena);
    arena.boss().attack(6);
    arena.seconds(0.5);
    arena.g.time_stop = true;
    arena.g.time_erase = true;
    arena.seconds(0.6);
    EXPECT_FALSE(arena.g.enemy_time_stop);
    EXPECT_FALSE(arena.g.time_erase) << "the time erase still ends";
    EXPECT_FALSE(arena.g.player_block_attack);
}

// Smoothing is on at 9.5 and off at 10, so the top speed means a camera that follows directly; its
// smoothing speed is then left unchecked. The zoom is copied in either case.
TEST(BossTimeStop, ItsCameraTakesTheSmoothingAndZoomOfTheSettingsEachTick) {
    struct Case {
        double speed;
        Vec2 scale;
        bool smooth;
    };
    BossArena arena;
    auto& camera = *arena.h.node_as<engine::Camera>("YSorting/Enemy/TSCamera");
    for (const Case& c : {Case{7, {1, 1}, true}, Case{9.5, {1.5, 1.5}, true},
                          Case{10, {0.8f, 0.8f}, false}, Case{2, {2, 2}, true}}) {
        arena.g.camera_speed = c.speed;
        arena.g.camera_scale = c.scale;
        arena.step();
        EXPECT_EQ(camera.smoothing_enabled, c.smooth) << c.speed;
        if (c.smooth) {
            EXPECT_FLOAT_EQ(camera.smoothing_speed, float(c.speed));
        }
        EXPECT_EQ(camera.zoom, c.scale) << c.speed;
    }
}

// Times add up from attack(9): 5.81 s for the leap, 12.1 s for the full rings and 13.6 s for the
// end, just past 13.5 s.
TEST(BossTimeStop, KnifeRingsCircleThePlayerAndHangUntilTimeResumes) {
    BossArena arena;
    far_from_walls(arena);
    arena.boss().attack(9);
    arena.seconds(5.6);
    EXPECT_GT(arena.count("DashGhostEffectEnemy"), 0) << "the long leap leaves after-images";
    arena.seconds(0.21);
    EXPECT_NEAR(arena.boss().global_position().x, 1150, 5)
        << "the long leap, 500 px away, then a step";
    arena.seconds(6.29);
    ASSERT_EQ(arena.count("Knife"), 60);
    // The rings are centred 55 px above the player's published position; measured from that
    // position itself, the knives of one ring would lie at differing distances.
    const Vec2 centre = arena.g.player_pos - Vec2{0, 55};
    int per_ring[3] = {0, 0, 0};
    for (size_t i = 0; i < arena.ysort().child_count(); ++i) {
        auto* k = dynamic_cast<game::Knife*>(arena.ysort().child(i));
        if (!k) continue;
        EXPECT_TRUE(k->is_big_count);
        const Vec2 d = k->global_position() - centre;
        const float r = std::hypot(d.x, d.y);
        // Radii are 200, 250 and 300 px with 20 knives each. A knife that had begun to fly would
        // leave its half-pixel band and be missing from the counts below.
        for (int ring = 0; ring < 3; ++ring)
            if (std::abs(r - (200.0f + 50.0f * float(ring))) < 0.5f) ++per_ring[ring];
    }
    EXPECT_EQ(per_ring[0], 20);
    EXPECT_EQ(per_ring[1], 20);
    EXPECT_EQ(per_ring[2], 20);
    EXPECT_TRUE(arena.g.enemy_time_stop);
    arena.seconds(1.5);
    EXPECT_FALSE(arena.g.enemy_time_stop) << "time resumes at 13.5 s";
}

// At 9.6 s the player is hidden but unhurt; the damage comes only from the blasts in the seven
// seconds that follow.
TEST(BossTimeStop, RollerFallsThroughToThePlayerHidesItAndBlowsUpTwentyTimes) {
    BossArena arena;
    far_from_walls(arena);
    arena.boss().rage_mode = true;
    arena.g.heart_points = 100;
    arena.boss().attack(8);
    arena.seconds(6.6);
    ASSERT_EQ(arena.count("BrallochVarkon"), 1);
    arena.seconds(3.0);
    auto* player = dynamic_cast<engine::CanvasItem*>(arena.h.node("YSorting/GGPlayer"));
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->visible()) << "under the roller until time resumes";
    EXPECT_EQ(arena.g.heart_points, 100);
    // The blasts free themselves as their sound ends, so each is counted as it
    // joins the end of the list (the one before it is still there then).
    size_t blasts = 0;
    const engine::Node* last = nullptr;
    for (int t = 0; t < 7 * 60; ++t) {
        arena.step();
        engine::Node& ys = arena.ysort();
        const engine::Node* now = ys.child_count() ? ys.child(ys.child_count() - 1) : nullptr;
        // A new node at the end of the list counts once, on the tick it appears. Two blasts
        // joining in the same tick would count as one, so the total of 20 also relies on their
        // being spaced out.
        if (now && now != last && now->is_class("ExplosionEffect")) ++blasts;
        last = now;
    }
    EXPECT_TRUE(player->visible());
    EXPECT_EQ(blasts, 20u);
    arena.seconds(3.0);
    EXPECT_EQ(arena.count("ExplosionEffect"), 0) << "each blast gone with its sound";
    // 0.75 a blast, the player keeping its health to a tenth after each.
    EXPECT_NEAR(100 - arena.g.heart_points, 15, 1.01);
    EXPECT_EQ(arena.count("BrallochVarkon"), 0);
}

// Both time stop flags are set by hand and the boss's is dropped after one tick, while the zoom is
// still playing. The zoom's end must then clear the cutscene flag without passing on to the idle
// loop, which nothing would end.
TEST(BossTimeStop, ZoomEndingAfterTheTimeStopStillOpensTheFight) {
    BossArena arena;
    arena.g.enemy_time_stop = true;
    arena.boss().time_stop = true;
    arena.step();
    EXPECT_EQ(arena.effects().current_animation(), "KelvaneZoom");
    EXPECT_TRUE(arena.g.enemy_cutscene_activate);
    arena.boss().time_stop = false;
    arena.seconds(2);
    EXPECT_FALSE(arena.g.enemy_cutscene_activate);
    EXPECT_NE(arena.effects().current_animation(), "KelvaneTSIdle");
}

// Five seconds is long enough for the zoom to give way to the idle, which must still be current
// then and yield within 0.1 s of time resuming.
TEST(BossTimeStop, TimeStopIdleLoopsUntilTimeResumes) {
    BossArena arena;
    arena.boss().time_stop = true;
    arena.seconds(5);
    EXPECT_EQ(arena.effects().current_animation(), "KelvaneTSIdle");
    arena.boss().time_stop = false;
    arena.seconds(0.1);
    EXPECT_EQ(arena.effects().current_animation(), "KelvaneZoomEnd");
}

}  // namespace
}  // namespace test
