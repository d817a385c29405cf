// The keyed moves: where each dash kind ends for an enemy near each bound
// (35 px are always kept from it), the hop, the pull and the throw; what
// refuses a move; a dash asked during a knockback waits for its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace test {
namespace {

using engine::Vec2;

// With room, an attack dash covers 65 px, a finisher or back dash 100, an up dash 80 and a hop 35.
// The bounds stop the enemy at x 85 and 815 and at y 115: an attack dash from 730 ends at 795, but
// one from 800 ends at 815, not 865. A back dash goes against `facing`, so from 200 facing right
// it ends at 100.
struct MoveCase {
    const char* what;
    const char* kind;
    Vec2 enemy;
    const char* facing;
    Vec2 player;
    const char* animation;
    // A pull ends 65 px from the player at the player's height: on the right when the player is up
    // to 20 px to the right (620 + 65 = 685), on the left when further (700 - 65 = 635). A throw
    // goes 400 px away from the player, with its middle keys at half and three quarters of the
    // way, 100 px up. Cut short at 85, a throw from 300 covers 215 px: 192.5, 138.75, 85.
    std::vector<Vec2> keys;  // keys 1 onward; key 0 is where the enemy stood
};

// Bounds: x 50 to 850, the enemy's y 80 to 420.
const MoveCase kMoves[] = {
    {"attack dash, 50 px from the right bound",
     "AttackDash",
     {800, 250},
     "Right",
     {450, 250},
     "DashEnemy",
     {{815, 250}}},
    {"attack dash, 120 px from it",
     "AttackDash",
     {730, 250},
     "Right",
     {450, 250},
     "DashEnemy",
     {{795, 250}}},
    {"attack dash left, 70 px from the left bound",
     "AttackDash",
     {120, 250},
     "Left",
     {450, 250},
     "DashEnemy",
     {{85, 250}}},
    {"finisher dash with room",
     "AggresiveDash",
     {700, 250},
     "Right",
     {450, 250},
     "AggresiveDashEnemy",
     {{800, 250}}},
    {"finisher dash, 100 px from the bound",
     "AggresiveDash",
     {750, 250},
     "Right",
     {450, 250},
     "AggresiveDashEnemy",
     {{815, 250}}},
    {"back dash with room",
     "BackDash",
     {200, 250},
     "Right",
     {450, 250},
     "BigDashEnemyBack",
     {{100, 250}}},
    {"back dash, 100 px from the bound",
     "BackDash",
     {150, 250},
     "Right",
     {450, 250},
     "BigDashEnemyBack",
     {{85, 250}}},
    {"up dash level with the player goes down",
     "UpDash",
     {600, 250},
     "Right",
     {450, 250},
     "BigDashEnemyVert",
     {{600, 330}}},
    {"up dash above the player goes up",
     "UpDash",
     {600, 200},
     "Right",
     {450, 300},
     "BigDashEnemyVert",
     {{600, 120}}},
    {"up dash 70 px under the top bound",
     "UpDash",
     {600, 150},
     "Right",
     {450, 300},
     "BigDashEnemyVert",
     {{600, 115}}},
    {"tree hop",
     "JumpTreeDash",
     {600, 250},
     "Right",
     {450, 250},
     "JumpEnemy",
     {{600, 215}, {600, 215}, {600, 250}}},
    {"tree hop 50 px under the top bound",
     "JumpTreeDash",
     {600, 130},
     "Right",
     {450, 250},
     "JumpEnemy",
     {{600, 115}, {600, 115}, {600, 130}}},
    {"pull, player exactly 20 px to the right",
     "Garpun",
     {600, 250},
     "Right",
     {620, 260},
     "DamageDefault",
     {{685, 260}}},
    {"pull, player further right",
     "Garpun",
     {600, 250},
     "Right",
     {700, 260},
     "DamageDefault",
     {{635, 260}}},
    {"wind throw short of room",
     "MundrelUpDash",
     {300, 250},
     "Right",
     {600, 250},
     "BigJumpEnemy",
     {{192.5f, 150}, {138.75f, 150}, {85, 250}}},
    {"wind throw with room",
     "MundrelUpDash",
     {200, 250},
     "Right",
     {100, 250},
     "BigJumpEnemy",
     {{400, 150}, {500, 150}, {600, 250}}},
};

// Sets up a row's starting position.
void stand(EnemyArena& a, const MoveCase& c) {
    a.h.node_as<engine::Node2D>("YSorting/GGPlayer")->set_global_position(c.player);
    a.enemy().direct_text = c.facing;
    a.place(c.enemy);
    // Written last, after the tick that place() runs, so the move that follows measures from
    // exactly the row's player position.
    a.g.player_pos = c.player;
}

TEST(EnemyMoves, EachKindEndsWhereTheBoundsLetIt) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.what);
        EnemyArena a;
        stand(a, c);
        // A refused move leaves no keys worth reading, so the test stops here instead of comparing
        // stale ones.
        ASSERT_TRUE(a.enemy().dash(c.kind));
        EXPECT_EQ(a.moves().current_animation(), c.animation);
        // The first key must be the enemy's exact position, or the move would start with a jump.
        EXPECT_EQ(a.key(c.animation, 0), c.enemy);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_FLOAT_EQ(a.key(c.animation, i + 1).x, c.keys[i].x) << "key " << i + 1;
            EXPECT_FLOAT_EQ(a.key(c.animation, i + 1).y, c.keys[i].y) << "key " << i + 1;
        }
    }
}

TEST(EnemyMoves, NoMoveStartsDuringATimeErase) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.what);
        EnemyArena a;
        stand(a, c);
        // The erase is raised after the enemy is in place, so it is the only thing that differs
        // from the rows that succeed above.
        a.g.time_erase = true;
        EXPECT_FALSE(a.enemy().dash(c.kind));
        // The tick after the refusal shows that the move was not put off to start later either.
        a.step();
        EXPECT_FALSE(a.moves().is_playing());
    }
}

TEST(EnemyMoves, TheGateRefusesTheDashes) {
    struct Gate {
        const char* name;
        void (*raise)(EnemyArena&);
    };
    // Each entry raises one condition in an otherwise free arena. No tick runs before the dash is
    // asked for, so the gate has to read the current state and not something gathered on the last
    // tick.
    const Gate gates[] = {
        {"a freeze", [](EnemyArena& a) { a.g.enemy_block_all = true; }},
        {"a stun", [](EnemyArena& a) { a.g.glush_enemy_timer.start(1); }},
        {"the warning", [](EnemyArena& a) { a.enemy().warning_activate = true; }},
        {"the player's time stop", [](EnemyArena& a) { a.g.time_stop = true; }},
        {"a block", [](EnemyArena& a) { a.enemy().block_activate = true; }},
        {"a dash already", [](EnemyArena& a) { a.enemy().dashed = true; }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        EnemyArena a;
        gate.raise(a);
        EXPECT_FALSE(a.enemy().dash("AttackDash"));
    }
}

TEST(EnemyMoves, ABackDashAskedDuringAKnockbackStartsWhenItEnds) {
    EnemyArena a;
    a.hit("StandAttackBig");
    a.step();
    ASSERT_EQ(a.moves().current_animation(), "DamageDefault");
    // The knockback's end is noted now because the back dash must begin there, not where the enemy
    // stood when the dash was asked for.
    const Vec2 knocked_to = a.key("DamageDefault", 1);
    a.enemy().dash("BackDash");
    // The tick gives the waiting dash a chance to cut in; the knockback must still be the move
    // that plays.
    a.step();
    EXPECT_EQ(a.moves().current_animation(), "DamageDefault");
    a.seconds(0.3);
    EXPECT_EQ(a.moves().current_animation(), "BigDashEnemyBack");
    // A first key taken at the time of asking would throw the enemy back to the middle of its
    // knockback.
    EXPECT_EQ(a.key("BigDashEnemyBack", 0), knocked_to);
    EXPECT_FALSE(a.enemy().enemy_block_timer->is_stopped()) << "the back dash freezes 0.5 s";
}

TEST(EnemyMoves, KnockbacksSwitchTheHurtBoxesOffUntilTheyEnd) {
    EnemyArena a;
    a.hit("StandAttackBig");
    a.step();
    // The loss is noted once the hit has landed, so the last check can tell that the knockback and
    // the return of the hurt boxes add no second hit.
    const double after_one = a.g.damage_for_enemy_counts;
    EXPECT_TRUE(a.enemy().hurt_box()->get_node("Shape")->get("disabled").as_bool());
    a.seconds(0.4);
    EXPECT_FALSE(a.enemy().hurt_box()->get_node("Shape")->get("disabled").as_bool());
    // The attacked state must end along with the knockback, or the enemy would stay marked as hit
    // while its hurt boxes are open again.
    EXPECT_FALSE(a.enemy().attacked);
    EXPECT_EQ(a.g.damage_for_enemy_counts, after_one);
}

// The enemy keeps the arena's move player it found; a player renamed, moved
// or freed since, or another one under the name, is what it finds next.
TEST(EnemyMoves, TheMovePlayerIsWhateverStandsAtItsPathNow) {
    struct Case {
        const char* change;
        void (*apply)(engine::Node& scene, engine::Node& ys, engine::AnimationPlayer& moves);
    };
    // remove_child() hands back ownership. "moved up" passes it on to the scene, so the player
    // lives on at another path; "freed" drops it, which destroys the player.
    const Case cases[] = {
        {"renamed",
         [](engine::Node&, engine::Node&, engine::AnimationPlayer& m) { m.set_name("Old"); }},
        {"replaced",
         [](engine::Node&, engine::Node& ys, engine::AnimationPlayer& m) {
             // The old player gives up the name first, so that the new one can take it and stand
             // at the same path.
             m.set_name("Old");
             ys.make_child<engine::AnimationPlayer>("FightAnimations");
         }},
        {"moved up", [](engine::Node& scene, engine::Node& ys,
                        engine::AnimationPlayer& m) { scene.add_child(ys.remove_child(&m)); }},
        {"freed",
         [](engine::Node&, engine::Node& ys, engine::AnimationPlayer& m) { ys.remove_child(&m); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        EnemyArena a;
        engine::Node& scene = *a.h.tree().current_scene();
        engine::Node& ys = *scene.get_node("YSorting");
        // This first lookup also makes the enemy take hold of the player, so the change that
        // follows is tested against a pointer it already keeps.
        ASSERT_EQ(a.enemy().fight_animations(), &a.moves());
        c.apply(scene, ys, a.moves());
        // The expected value is a fresh lookup by path: the new player after "replaced", null in
        // the other cases. Only the pointers are compared, as the old player may no longer exist.
        EXPECT_EQ(a.enemy().fight_animations(),
                  scene.get_node_as<engine::AnimationPlayer>("YSorting/FightAnimations"));
    }
}

}  // namespace
}  // namespace test
