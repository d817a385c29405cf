#include "game/player/DamageGroup.h"

namespace game {

namespace {
using namespace damage_group;
constexpr HurtBox U = HurtBox::Upper;
constexpr HurtBox L = HurtBox::Lower;

constexpr Carrier zezid_area(std::string_view kind) {
    return {CarrierKind::ZezidArea, kind};
}
constexpr Carrier punch(std::string_view body_animation) {
    return {CarrierKind::PunchArea, body_animation};
}
constexpr Carrier shot(std::string_view what) {
    return {CarrierKind::Projectile, what};
}
constexpr Carrier scene(std::string_view name) {
    return {CarrierKind::Scene, name};
}

// The Zezid-only names hurt only beside their own Zezid: the Zezid area carries
// them during other Stands' animations too, and those contacts must do nothing.
constexpr std::array<DamageGroupInfo, 39> kGroups{{
    {StandAttack, U, -1, zezid_area("StandDefaultAttack")},
    {StandAttackBig, U, -1, zezid_area("StandBigAttack")},
    {StandAttackThree, U, 2, zezid_area("StandThreeDopAttack")},
    {StandAttackFirst, U, 11, zezid_area("StandFirstDopAttack")},
    {BarrageArm, U, -1, scene("BarrageArm")},
    // The coin's blast.
    {Explosion, U, -1, scene("ExplosionDamage")},
    // The enemy makes it when the bomb mark goes off; the joke Zezid's shots too.
    {BigExplosion, U, -1, scene("ExplosionBigDamage")},
    // Read by the intake; nothing creates the scene.
    {BiggestExplosion, U, -1, scene("ExplosionBiggestDamage")},
    {MundrelBarrageNail, U, 6, scene("MundrelAct1Nails")},
    {AttackPlayerArea, U, -1, punch("Attack")},
    {AttackPlayerAreaBig, U, -1, punch("AttackBig")},
    {AttackPlayerAreaBigSpin, U, -1, punch("AttackBigSpin")},
    {StandAttackSecond, U, 8, zezid_area("StandSecondDopAttack")},
    {DefaultNail, U, -1, shot("plain nail")},
    {GoldNail, U, -1, shot("gold nail")},
    {Mundrel1t1, U, -1, shot("echo shot 1")},
    {Mundrel1t2, U, -1, shot("echo shot 2")},
    {Mundrel1t3, U, -1, shot("echo shot 3")},
    {Mundrel1t4, U, -1, shot("echo shot 4")},
    {Mundrel1t5, U, -1, shot("echo shot 5")},
    {KnifeKV, U, -1, shot("thrown knife")},
    {SecondDopMundrelAct1, U, -1, shot("echo seal")},
    {SpinBall, U, -1, scene("SpinBall")},
    // Read by the intake; no area of the player's side carries it.
    {BigNail, U, -1, {}},
    {MundrelBigAttack, U, -1, shot("strong echo shot")},
    {BubbleEyes, U, -1, shot("bubble")},
    {BubbleOstravel, U, -1, shot("charged bubble")},
    {SpinNail, U, -1, shot("spinning nail")},
    {PbTree, U, -1, scene("PbTree")},
    {HoleGarrowin3Nail, U, -1, shot("nail out of a hole behind the enemy")},
    {NailBDGarrowin3, U, -1, shot("third-ability nail of Garrowin Act 3")},
    // The enemy places it on itself when a NailBDGarrowin3 nail hits.
    {NailBDGarrowin3Start, U, -1, scene("Garrowin3NailHoleBarrage")},
    {OBKVBalls, U, -1, shot("ball")},
    {BlackHole, L, -1, scene("BlackHoleBullet")},
    {CoinBomb, L, -1, scene("CoinCV")},
    // The homing bomb's blast.
    {ExplosionGRV, L, -1, scene("ExplosionDamageGRV")},
    // The sound symbol, by its type 1, 2 or 3.
    {Mundrel2SimvolFire, L, -1, scene("SimvolMundrel2")},
    {Mundrel2SimvolIce, L, -1, scene("SimvolMundrel2")},
    {Mundrel2SimvolWind, L, -1, scene("SimvolMundrel2")},
}};
}  // namespace

const std::array<DamageGroupInfo, 39>& damage_groups() {
    return kGroups;
}

const DamageGroupInfo* find_damage_group(std::string_view name) {
    for (const DamageGroupInfo& g : kGroups)
        if (g.name == name) return &g;
    return nullptr;
}

}  // namespace game
