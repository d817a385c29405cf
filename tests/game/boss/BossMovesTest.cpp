// The boss's own moves: evasions that teleport toward and past the player,
// the teleport beside the player, the long leap away (35 px are kept from a
// bound), and the short attack nudge; a teleport freezes the boss a moment.
#include <gtest/gtest.h>

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Timer.h"
#include "tests/game/boss/BossFixture.h"

namespace test {
namespace {

using engine::Vec2;

// Landing points come from a distance per kind, cut short 35 px from a bound. A dash covers 150
// px: 950 becomes 1100, but 1150 would reach 1300 and stops at 1250 - 35 = 1215; upward, 250 would
// reach 100 and stops at 80 + 35 = 115. The leap covers 500 px, the nudge 5, and the teleport ends
// 50 px from the player on the side the boss came from, at the player's height.
struct Move {
    const char* what;
    const char* kind;
    Vec2 boss;
    const char* facing;
    Vec2 player;
    Vec2 lands;     // where the boss stands once the move is over
    double freeze;  // 0: none
};

// Bounds: x 50 to 1250, the boss's y 80 to 420.
const Move kMoves[] = {
    {"back dash with 100 px to the bound ahead",
     "BackDash",
     {1150, 250},
     "Right",
     {1100, 250},
     {1215, 250},
     0.5},
    {"back dash with 300 px", "BackDash", {950, 250}, "Right", {900, 250}, {1100, 250}, 0.5},
    {"up dash toward a player below", "UpDash", {600, 150}, "Left", {560, 250}, {600, 300}, 0.5},
    {"up dash near the top bound", "UpDash", {600, 250}, "Left", {560, 100}, {600, 115}, 0.5},
    {"teleport beside the player, from the left",
     "TP_Player_Dash",
     {100, 300},
     "Right",
     {700, 250},
     {650, 250},
     0.1},
    {"teleport beside the player, from the right",
     "TP_Player_Dash",
     {1200, 200},
     "Left",
     {700, 250},
     {750, 250},
     0.1},
    {"long leap 300 px left of the right bound",
     "BigBackDash",
     {950, 250},
     "Left",
     {600, 250},
     {1215, 250},
     0},
    {"long leap with room", "BigBackDash", {600, 250}, "Left", {300, 250}, {1100, 250}, 0},
    {"attack nudge", "AttackDash", {600, 250}, "Left", {500, 250}, {595, 250}, 0},
    {"attack nudge at a bound", "AttackDash", {1210, 250}, "Right", {1100, 250}, {1215, 250}, 0},
};

TEST(BossMoves, EachKindEndsWhereItShould) {
    for (const Move& m : kMoves) {
        BossArena arena;
        arena.free_boss();
        arena.place(m.boss, m.player);
        // Facing lives in two places, the text and the sign of the x scale, and both are set so
        // that they agree.
        arena.boss().direct_text = m.facing;
        arena.boss().set_scale(
            {std::string(m.facing) == "Left" ? -1.0f : 1.0f, arena.boss().scale().y});
        // No combo, knife or time stop of its own meanwhile.
        arena.boss().kooldown_timer->start(10);
        arena.boss().attack_kd->start(10);
        arena.boss().activate_angry = false;
        arena.step();
        // The tick above may have shifted the boss, so it is put back on its start before the move
        // is measured.
        arena.boss().set_global_position(m.boss);
        // Repeated right before the move: enemy_block_timer must be stopped here, or an older
        // freeze would pass for the teleport's own.
        arena.free_boss();
        ASSERT_TRUE(arena.boss().dash(m.kind)) << m.what;
        // Teleports sound the dash, the long leap a sound of its own.
        const bool leap = std::string(m.kind) == "BigBackDash";
        // The freeze also tells the kinds apart: teleports have one, the leap and the nudge have
        // none. The nudge gets a null name and its sound is not checked.
        if (const char* sound = m.freeze > 0 ? "Frame/Dash" : leap ? "Sounds/DashV2" : nullptr) {
            auto* player =
                arena.h.node_as<engine::AudioStreamPlayer>(std::string("YSorting/Enemy/") + sound);
            EXPECT_TRUE(player->is_playing()) << m.what;
        }
        EXPECT_EQ(arena.boss().enemy_block_timer->is_stopped(), m.freeze == 0) << m.what;
        if (m.freeze > 0) {
            EXPECT_NEAR(arena.boss().enemy_block_timer->time_left(), m.freeze, 0.02) << m.what;
            // A teleport is finished when dash() returns, so the position is compared exactly and
            // without a tick. The other moves glide, hence the 0.35 s and the half pixel below.
            EXPECT_EQ(arena.boss().global_position(), m.lands) << m.what;
        } else {
            arena.seconds(0.35);
            EXPECT_NEAR(arena.boss().global_position().x, m.lands.x, 0.5) << m.what;
            EXPECT_NEAR(arena.boss().global_position().y, m.lands.y, 0.5) << m.what;
        }
    }
}

// From 600 px away the boss should land at 650, 50 px beside the player, so x below 700 separates
// a teleport from ordinary walking. In its own time stop it must stay far off.
TEST(BossMoves, FarFromThePlayerTheBossTeleportsBesideItButNotInItsTimeStop) {
    for (const bool time_stop : {false, true}) {
        BossArena arena;
        arena.free_boss();
        arena.boss().time_stop = time_stop;
        arena.place({1200, 250}, {600, 250});
        arena.step(2);
        EXPECT_EQ(arena.boss().global_position().x < 700, !time_stop) << time_stop;
    }
}

// The 70 px gap starts the combo, then the hurt animation is played on the arena's player. No tick
// follows, so the boss has to react within the play() call.
TEST(BossMoves, StaggerDuringTheZezidBlowSendsItBackAndCoolsTheComboDown) {
    BossArena arena;
    arena.place({600, 250}, {530, 250});
    arena.free_boss();
    arena.step(2);
    ASSERT_EQ(arena.zezid().current_animation(), "DefaultAttack_Up");
    arena.h.node_as<engine::AnimationPlayer>("YSorting/FightAnimations")->play("DamageDefault");
    EXPECT_EQ(arena.zezid().current_animation(), "DefaultAttack_Back");
    EXPECT_FALSE(arena.boss().kooldown_timer->is_stopped());
    EXPECT_NEAR(arena.boss().kooldown_timer->time_left(), 1.0, 0.02);
    EXPECT_FALSE(arena.boss().combo_enabled);
    // The combo's table is put back to its reset form with 5 last, which gives the barrage 2 draws
    // of 7 next time.
    EXPECT_EQ(arena.boss().attack_array_chance, (std::vector<int64_t>{1, 1, 1, 1, 1, 5}));
}

}  // namespace
}  // namespace test
