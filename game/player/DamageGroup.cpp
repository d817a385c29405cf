#include "game/player/DamageGroup.h"

namespace game {

namespace {
using namespace damage_group;
constexpr HurtBox U = HurtBox::Upper;
constexpr HurtBox L = HurtBox::Lower;

// The Zezid-only names hurt only beside their own Zezid: the Zezid area carries
// them during other Stands' animations too, and those contacts must do nothing.
constexpr std::array<DamageGroupInfo, 39> kGroups{{
    {StandAttack, U, -1},
    {StandAttackBig, U, -1},
    {StandAttackThree, U, 2},
    {StandAttackFirst, U, 11},
    {BarrageArm, U, -1},
    {Explosion, U, -1},
    {BigExplosion, U, -1},
    {BiggestExplosion, U, -1},
    {MundrelBarrageNail, U, 6},
    {AttackPlayerArea, U, -1},
    {AttackPlayerAreaBig, U, -1},
    {AttackPlayerAreaBigSpin, U, -1},
    {StandAttackSecond, U, 8},
    {DefaultNail, U, -1},
    {GoldNail, U, -1},
    {Mundrel1t1, U, -1},
    {Mundrel1t2, U, -1},
    {Mundrel1t3, U, -1},
    {Mundrel1t4, U, -1},
    {Mundrel1t5, U, -1},
    {KnifeKV, U, -1},
    {SecondDopMundrelAct1, U, -1},
    {SpinBall, U, -1},
    {BigNail, U, -1},
    {MundrelBigAttack, U, -1},
    {BubbleEyes, U, -1},
    {BubbleOstravel, U, -1},
    {SpinNail, U, -1},
    {PbTree, U, -1},
    {HoleGarrowin3Nail, U, -1},
    {NailBDGarrowin3, U, -1},
    {NailBDGarrowin3Start, U, -1},
    {OBKVBalls, U, -1},
    {BlackHole, L, -1},
    {CoinBomb, L, -1},
    {ExplosionGRV, L, -1},
    {Mundrel2SimvolFire, L, -1},
    {Mundrel2SimvolIce, L, -1},
    {Mundrel2SimvolWind, L, -1},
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
