#pragma once
// The 39 collision-group names by which an enemy's hit intake tells what hit it.
// The player's side writes them (hit areas, projectiles, blasts), every enemy
// reads them; this table is the one list both sides check against, and it
// names the carrier of each: the area, projectile or blast that joins it, and when.
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

// Which of the enemy's two hurt boxes reads a name: the upper one (group
// "Enemy") or `NizokHitBox` at its feet (group "EnemyNiz").
enum class HurtBox { Upper, Lower };

// What joins a group: one of the player's two hit areas while an animation
// plays, the player's projectile `BulletAttack` as one kind of shot, or a
// scene (a fist, a tree, a blast) that carries it from its creation.
enum class CarrierKind : uint8_t { None, ZezidArea, PunchArea, Projectile, Scene };

struct Carrier {
    CarrierKind kind = CarrierKind::None;
    // ZezidArea: the attack kind whose "_Up" or "_Mid" animation it joins
    // during (never for the nail users); PunchArea: the body animation, exactly;
    // Projectile: the shot; Scene: the scene's name. A scene or a shot
    // carries its group from its creation to its first contact.
    std::string_view what;
};

struct DamageGroupInfo {
    std::string_view name;
    HurtBox box;
    // The Zezid that must be current for a contact to count; -1 for any.
    int64_t only_with_stand;
    Carrier carrier;
};

namespace damage_group {
// Upper hurt box, in the order the intake tests them.
inline constexpr std::string_view StandAttack = "StandAttack";
inline constexpr std::string_view StandAttackBig = "StandAttackBig";
inline constexpr std::string_view StandAttackThree = "StandAttackThree";
inline constexpr std::string_view StandAttackFirst = "StandAttackFirst";
inline constexpr std::string_view BarrageArm = "BarrageArm";
inline constexpr std::string_view Explosion = "Explosion";
inline constexpr std::string_view BigExplosion = "BigExplosion";
inline constexpr std::string_view BiggestExplosion = "BiggestExplosion";
inline constexpr std::string_view MundrelBarrageNail = "MundrelBarrageNail";
inline constexpr std::string_view AttackPlayerArea = "AttackPlayerArea";
inline constexpr std::string_view AttackPlayerAreaBig = "AttackPlayerAreaBig";
inline constexpr std::string_view AttackPlayerAreaBigSpin = "AttackPlayerAreaBigSpin";
inline constexpr std::string_view StandAttackSecond = "StandAttackSecond";
inline constexpr std::string_view DefaultNail = "DefaultNail";
inline constexpr std::string_view GoldNail = "GoldNail";
inline constexpr std::string_view Mundrel1t1 = "Mundrel1t1";
inline constexpr std::string_view Mundrel1t2 = "Mundrel1t2";
inline constexpr std::string_view Mundrel1t3 = "Mundrel1t3";
inline constexpr std::string_view Mundrel1t4 = "Mundrel1t4";
inline constexpr std::string_view Mundrel1t5 = "Mundrel1t5";
inline constexpr std::string_view KnifeKV = "KnifeKV";
inline constexpr std::string_view SecondDopMundrelAct1 = "SecondDopMundrelAct1";
inline constexpr std::string_view SpinBall = "SpinBall";
inline constexpr std::string_view BigNail = "BigNail";
inline constexpr std::string_view MundrelBigAttack = "MundrelBigAttack";
inline constexpr std::string_view BubbleEyes = "BubbleEyes";
inline constexpr std::string_view BubbleOstravel = "BubbleOstravel";
inline constexpr std::string_view SpinNail = "SpinNail";
inline constexpr std::string_view PbTree = "PbTree";
inline constexpr std::string_view HoleGarrowin3Nail = "HoleGarrowin3Nail";
inline constexpr std::string_view NailBDGarrowin3 = "NailBDGarrowin3";
inline constexpr std::string_view NailBDGarrowin3Start = "NailBDGarrowin3Start";
inline constexpr std::string_view OBKVBalls = "OBKVBalls";
// Lower hurt box `NizokHitBox`, in the intake's order.
inline constexpr std::string_view BlackHole = "BlackHole";
inline constexpr std::string_view CoinBomb = "CoinBomb";
inline constexpr std::string_view ExplosionGRV = "ExplosionGRV";
inline constexpr std::string_view Mundrel2SimvolFire = "Mundrel2SimvolFire";
inline constexpr std::string_view Mundrel2SimvolIce = "Mundrel2SimvolIce";
inline constexpr std::string_view Mundrel2SimvolWind = "Mundrel2SimvolWind";
}  // namespace damage_group

// Every name, upper box first, each box in the order its intake tests them.
const std::array<DamageGroupInfo, 39>& damage_groups();
// The row of a name, compared exactly; null for a name that is no damage group.
const DamageGroupInfo* find_damage_group(std::string_view name);

}  // namespace game
