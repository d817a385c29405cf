// Every damage group against the hurt box that reads it: the loss it deals
// (whole amounts, series and burns summed), the hits it counts, the keyed move
// it starts, whether it breaks a block, the status it puts on, and the gate.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/enemies/EnemyCore.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace test {
namespace {

using game::HurtBox;

struct IntakeCase {
    const char* group;
    HurtBox box;
    int64_t stand;      // the Zezid current at the hit
    double loss;        // all the damage the hit deals, series included
    int hits;           // added to popadania
    const char* move;   // the keyed move it starts, "" for none
    int64_t knockback;  // the knockback's length when the move is "DamageDefault"
    bool breaks;        // a block ends
    int64_t status;     // the status it puts on, -1 for none
};

constexpr HurtBox U = HurtBox::Upper;
constexpr HurtBox L = HurtBox::Lower;

// Knockbacks go the way the player faces ("left" until it turns), so a
// knockback of k leaves the enemy's 600 for 600 - k.
const IntakeCase kCases[] = {
    {"StandAttack", U, 0, 1.5, 1, "DamageDefault", 6, false, -1},
    {"StandAttack", U, 13, 2, 1, "DamageDefault", 6, false, -1},
    {"StandAttackBig", U, 0, 3, 1, "DamageDefault", 150, true, -1},
    {"StandAttackBig", U, 13, 4, 1, "DamageDefault", 150, true, -1},
    {"StandAttackThree", U, 2, 5, 1, "DamageDefault", -1, true, -1},
    {"StandAttackFirst", U, 11, 0, 1, "", 0, false, 3},
    {"BarrageArm", U, 0, 0.25, 1, "", 0, false, -1},
    {"BarrageArm", U, 13, 0.35, 1, "", 0, false, -1},
    {"Explosion", U, 0, 5, 1, "", 0, true, -1},
    {"BigExplosion", U, 0, 7.5, 1, "", 0, true, -1},
    {"BiggestExplosion", U, 0, 15, 1, "", 0, true, -1},
    {"MundrelBarrageNail", U, 6, 0.2, 1, "", 0, false, -1},
    {"AttackPlayerArea", U, 0, 1, 1, "DamageDefault", 3, false, -1},
    {"AttackPlayerAreaBig", U, 0, 2, 1, "DamageDefault", 100, true, -1},
    {"AttackPlayerAreaBigSpin", U, 0, 3, 1, "DamageDefault", 150, true, -1},
    {"StandAttackSecond", U, 8, 16, 0, "ChopDamage", 0, true, -1},
    {"DefaultNail", U, 0, 1.5, 1, "DamageDefault", 3, false, -1},
    {"GoldNail", U, 0, 2, 1, "DamageDefault", 6, false, -1},
    {"Mundrel1t1", U, 0, 1.5, 1, "DamageDefault", 6, false, -1},
    {"Mundrel1t2", U, 0, 1, 1, "DamageDefault", 6, false, -1},
    {"Mundrel1t3", U, 0, 1.5, 1, "DamageDefault", 6, false, -1},
    {"Mundrel1t4", U, 0, 1, 1, "DamageDefault", 6, false, -1},
    {"Mundrel1t5", U, 0, 1.5, 1, "DamageDefault", 6, false, -1},
    {"KnifeKV", U, 0, 3, 1, "DamageDefault", 6, false, -1},
    {"SecondDopMundrelAct1", U, 0, 0, 1, "", 0, false, 4},
    {"SpinBall", U, 0, 4, 0, "", 0, true, -1},
    {"BigNail", U, 0, 2, 1, "DamageDefault", 100, true, -1},
    {"MundrelBigAttack", U, 0, 2, 1, "DamageDefault", 100, true, -1},
    {"BubbleEyes", U, 0, 2, 1, "", 0, true, 0},
    {"BubbleOstravel", U, 0, 15, 0, "", 0, true, -1},
    {"SpinNail", U, 0, 2.5, 0, "", 0, true, -1},
    {"PbTree", U, 0, 6, 1, "JumpEnemy", 0, true, -1},
    {"HoleGarrowin3Nail", U, 0, 2, 1, "", 0, true, -1},
    // The nail's 1, then the nail holes it opens on the enemy touch it for 1 more.
    {"NailBDGarrowin3", U, 0, 2, 1, "", 0, true, -1},
    {"NailBDGarrowin3Start", U, 0, 1, 0, "", 0, true, -1},
    {"OBKVBalls", U, 0, 4, 1, "DamageDefault", 3, false, -1},
    {"BlackHole", L, 0, 7.5, 1, "", 0, true, 2},
    {"CoinBomb", L, 0, 0, 0, "", 0, false, -1},
    {"ExplosionGRV", L, 0, 5, 1, "", 0, true, -1},
    {"Mundrel2SimvolFire", L, 0, 9, 0, "", 0, true, 5},
    {"Mundrel2SimvolIce", L, 0, 2, 1, "", 0, true, 6},
    {"Mundrel2SimvolWind", L, 0, 5, 1, "BigJumpEnemy", 0, true, -1},
};

std::string label(const IntakeCase& c) {
    return std::string(c.group) + (c.stand ? " with Zezid " + std::to_string(c.stand) : "");
}

TEST(EnemyHitIntake, EveryDamageGroupOnItsHurtBox) {
    for (const IntakeCase& c : kCases) {
        SCOPED_TRACE(label(c));
        EnemyArena a;
        a.g.stand_number = c.stand;
        a.hit(c.group, c.box);
        std::string moved;  // the first keyed move within 0.4 s (the chop waits 0.25 s)
        for (int t = 0; t < 24 && moved.empty(); ++t) {
            a.step();
            if (a.moves().is_playing()) moved = a.moves().current_animation();
        }
        EXPECT_EQ(moved, c.move);
        if (moved == "DamageDefault" && c.knockback >= 0) {
            EXPECT_FLOAT_EQ(a.key("DamageDefault", 1).x, 600.0f - float(c.knockback));
        }
        if (c.status >= 0) {
            EXPECT_EQ(a.g.enemy_current_status, std::vector<int64_t>{c.status});
        }
        a.seconds(6);
        EXPECT_NEAR(a.g.damage_for_enemy_counts, c.loss, 1e-9);
        EXPECT_EQ(a.g.popadania, c.hits);

        EnemyArena blocking;
        blocking.g.stand_number = c.stand;
        blocking.enemy().block_activate = true;
        blocking.hit(c.group, c.box);
        blocking.seconds(0.4);
        EXPECT_EQ(blocking.enemy().block_activate, !c.breaks);
    }
}

TEST(EnemyHitIntake, RowsOfOneZezidDoNothingWithAnother) {
    for (const char* group :
         {"StandAttackThree", "StandAttackFirst", "MundrelBarrageNail", "StandAttackSecond"}) {
        SCOPED_TRACE(group);
        EnemyArena a;
        a.g.stand_number = 1;
        a.hit(group);
        a.seconds(1);
        EXPECT_EQ(a.g.popadania, 0);
        EXPECT_EQ(a.g.damage_for_enemy_counts, 0);
        EXPECT_EQ(a.g.count_default_hit, 0);
        EXPECT_TRUE(a.g.enemy_current_status.empty());
    }
}

TEST(EnemyHitIntake, TheGateRefusesEveryHitWhileItHolds) {
    struct Gate {
        const char* name;
        void (*raise)(EnemyArena&);
    };
    const Gate gates[] = {
        {"the boss's time stop", [](EnemyArena& a) { a.g.enemy_time_stop = true; }},
        {"an enemy cutscene", [](EnemyArena& a) { a.g.enemy_cutscene_activate = true; }},
        {"the finisher's warning", [](EnemyArena& a) { a.enemy().warning_activate = true; }},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.name);
        EnemyArena a;
        gate.raise(a);
        a.hit("StandAttackBig");
        a.hit("ExplosionGRV", HurtBox::Lower);
        EXPECT_EQ(a.g.popadania, 0);
        EXPECT_EQ(a.enemy().attacked, false);
    }
    EnemyArena hidden;
    hidden.enemy().hide();
    hidden.hit("ExplosionGRV", HurtBox::Lower);
    hidden.hit("StandAttack");
    hidden.seconds(0.5);
    EXPECT_EQ(hidden.g.popadania, 1) << "a hidden enemy's feet take nothing, its body does";
}

}  // namespace
}  // namespace test
