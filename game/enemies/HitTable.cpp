/*
 * Builds the ordered hit rows from small step factories and finds the row for a group name or for
 * the area that struck. The constructor resolves each group, stores its steps and takes the
 * policy's amounts at that moment, so a later change to the policy does not reach the table. Both
 * searches run from the front, which makes the order of the add calls decide between rows that
 * match. Rows are added only during construction, so the row pointers handed out stay valid as
 * long as the table is neither changed by assignment nor destroyed.
 */
#include "game/enemies/HitTable.h"

#include "game/enemies/EnemyPolicy.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

using namespace damage_group;

// The rows' notation: D a plain hit, E the evasion window, F a freeze, S a sound.
HitStep D(Amount a, int64_t knockback, bool breaks, bool direction) {
    HitStep s;
    s.op = HitOp::Damage;
    s.amount = a;
    s.knockback = knockback;
    s.breaks = breaks;
    s.direction = direction;
    return s;
}
// has_z13 tells the runner that with_z13 was given; in other rows that field just holds its
// default. The direction is always on for these hits.
HitStep D13(Amount a, Amount z13, int64_t knockback, bool breaks) {
    HitStep s = D(a, knockback, breaks, true);
    s.with_z13 = z13;
    s.has_z13 = true;
    return s;
}
// The hop, the pull and the throw always break the block; their knockback is unused.
HitStep move(HitOp op, Amount a, bool direction) {
    HitStep s;
    s.op = op;
    s.amount = a;
    s.breaks = true;
    s.direction = direction;
    return s;
}
// The count is a number of steps here, while status stores a StatusId in the same field; the op
// decides how it is read.
HitStep series(HitOp op, double interval, int64_t steps, Amount a) {
    HitStep s;
    s.op = op;
    s.amount = a;
    s.seconds = interval;
    s.count = steps;
    return s;
}
// The step keeps a view and not a copy, so the text must outlive the table, as string literals do.
HitStep S(std::string_view sound) {
    HitStep s;
    s.op = HitOp::Sound;
    s.name = sound;
    return s;
}
HitStep E(double seconds, bool counted = true) {
    HitStep s;
    s.op = HitOp::Evade;
    s.seconds = seconds;
    s.counted = counted;
    return s;
}
// The uncounted window, written apart from E so that a row shows the difference at a glance.
HitStep Eu(double seconds) {
    return E(seconds, false);
}
HitStep F(double seconds) {
    HitStep s;
    s.op = HitOp::Freeze;
    s.seconds = seconds;
    return s;
}
HitStep W(double seconds) {
    HitStep s;
    s.op = HitOp::Wait;
    s.seconds = seconds;
    return s;
}
HitStep status(HitOp op, int64_t code) {
    HitStep s;
    s.op = op;
    s.count = code;
    return s;
}
HitStep timer(HitOp op, double seconds) {
    HitStep s;
    s.op = op;
    s.seconds = seconds;
    return s;
}
HitStep effect(std::string_view scene, EffectPlace place) {
    HitStep s;
    s.op = HitOp::Effect;
    s.name = scene;
    s.place = place;
    return s;
}
HitStep just(HitOp op) {
    HitStep s;
    s.op = op;
    return s;
}

// Names for the two neighbouring bools of D, breaks first and direction second; bare true and
// false would be easy to swap unnoticed.
constexpr bool kBreaks = true;
constexpr bool kKeeps = false;
constexpr bool kDir = true;
constexpr bool kNoDir = false;

}  // namespace

HitTable::HitTable(const EnemyPolicy& policy) {
    const HitStep chop = just(HitOp::Chop);
    // Upper hurt box. Rows 1 to 12 give their hits the player's facing when
    // they wait out a time stop; the later ones do not.
    add(StandAttack, {D13(real(1.5), whole(2), 6, kKeeps), S("DefaultDamage"), E(1)});
    add(StandAttackBig, {D13(whole(3), whole(4), 150, kBreaks), S("BigDamage"), E(1)});
    add(StandAttackThree, {move(HitOp::Pull, whole(5), kDir), S("BigDamage"), E(1)});
    add(StandAttackFirst, {S("CorvessaBomb"), status(HitOp::AddStatus, 3), just(HitOp::Bomb),
                           D(whole(0), 0, kKeeps, kDir), F(1), E(2)});
    add(BarrageArm, {D13(real(0.25), real(0.35), 0, kKeeps), Eu(1)});
    add(Explosion, {D(whole(5), 0, kBreaks, kDir), E(2)});
    add(BigExplosion, {D(real(7.5), 0, kBreaks, kDir), E(2)});
    add(BiggestExplosion, {D(whole(15), 0, kBreaks, kDir), E(2)});
    add(MundrelBarrageNail, {D(real(0.2), 0, kKeeps, kDir), Eu(1)});
    add(AttackPlayerArea, {D(whole(1), 3, kKeeps, kDir), E(1), S("DefaultDamage")});
    add(AttackPlayerAreaBig, {D(whole(2), 100, kBreaks, kDir), S("BigDamage"), E(1)});
    add(AttackPlayerAreaBigSpin, {D(whole(3), 150, kBreaks, kDir), S("BigDamage"), E(1)});
    // The window opens first because the row then takes time: its two waits put the chop at least
    // 0.25 seconds after the start, well inside the 6 seconds.
    add(StandAttackSecond,
        {E(6), W(0.2), S("ImpaleDamage"), F(0.05),
         effect(scenes::kWhiteScreenVFX.path, EffectPlace::ArenaRoot), W(0.05), chop});
    add(DefaultNail, {E(1), D(real(1.5), 3, kKeeps, kNoDir)});
    add(GoldNail, {E(1), D(whole(2), 6, kKeeps, kNoDir)});
    add(Mundrel1t1, {E(1), D(real(1.5), 6, kKeeps, kNoDir)});
    add(Mundrel1t2, {E(1), D(whole(1), 6, kKeeps, kNoDir)});
    add(Mundrel1t3, {E(1), D(real(1.5), 6, kKeeps, kNoDir)});
    add(Mundrel1t4, {E(1), D(whole(1), 6, kKeeps, kNoDir)});
    add(Mundrel1t5, {E(1), D(real(1.5), 6, kKeeps, kNoDir)});
    add(KnifeKV, {E(1), D(whole(3), 6, kKeeps, kNoDir)});
    add(SecondDopMundrelAct1,
        {E(2), effect(scenes::kMundrelEffect.path, EffectPlace::OnEnemy),
         status(HitOp::AddStatus, 4), just(HitOp::Seal), D(whole(0), 0, kKeeps, kNoDir), F(1.5)});
    // Five steps of 0.8, half a second apart, come to a nominal 4 damage over about 2.5 seconds,
    // which the 4-second window covers.
    add(SpinBall, {Eu(4), series(HitOp::Series, 0.5, 5, real(0.8))});
    add(BigNail, {E(1), D(whole(2), 100, kBreaks, kNoDir)});
    add(MundrelBigAttack, {E(1), D(whole(2), 100, kBreaks, kNoDir)});
    // The wait matches the freeze of 3 seconds, so status 0 is taken off as the freeze runs out.
    // Without the wait it would be removed at once.
    add(BubbleEyes, {E(4), status(HitOp::AddStatus, 0), D(whole(2), 0, kBreaks, kNoDir), F(3), W(3),
                     status(HitOp::RemoveStatus, 0)});
    add(BubbleOstravel, {Eu(1), series(HitOp::Series, 0.0001, 30, real(0.5))});
    add(SpinNail, {Eu(4), series(HitOp::Series, 0.5, 5, policy.spin_nail_step)});
    add(PbTree, {E(1), move(HitOp::Jump, whole(6), kNoDir), S("DefaultDamage")});
    add(HoleGarrowin3Nail, {E(1), D(whole(2), 0, kBreaks, kNoDir)});
    add(NailBDGarrowin3,
        {Eu(1), D(whole(1), 0, kBreaks, kNoDir),
         effect(scenes::kGarrowin3NailHoleBarrage.path, EffectPlace::BesideEnemy), F(4)});
    add(NailBDGarrowin3Start, {E(1), series(HitOp::Series, 0.1, 2, real(0.5))});
    add(OBKVBalls, {Eu(1), D(whole(4), 3, kKeeps, kNoDir)});

    // Lower hurt box. The coin's own blast does its damage through the upper box.
    add(BlackHole, {E(6), status(HitOp::AddStatus, 2), D(whole(0), 0, kBreaks, kNoDir),
                    effect(scenes::kEnemyOverEffect.path, EffectPlace::OnEnemyCenter),
                    series(HitOp::Series, 1, 5, real(1.5)), W(5), status(HitOp::RemoveStatus, 2)});
    // The empty row still matches in find, so the caller gets a row with no steps, and the search
    // does not go on to later groups.
    add(CoinBomb, {});
    add(ExplosionGRV, {D(whole(5), 0, kBreaks, kDir)});
    // The cold and any old stop request are cleared before the burn begins, or a request left by
    // an earlier EndBurn could stop the new one. Thirty steps of 0.1 seconds last about 3 seconds
    // for a nominal 9 damage; the timer at 3.3 and the window at 4.3 both outlast them.
    add(Mundrel2SimvolFire,
        {E(4.3), just(HitOp::EndCold), just(HitOp::ClearStop), status(HitOp::AddStatus, 5),
         series(HitOp::Burn, 0.1, 30, real(0.3)), timer(HitOp::BurnTimer, 3.3)});
    // The freeze and the cold's end timer share the same 5 seconds and should be changed together;
    // the window of 6 outlasts both.
    add(Mundrel2SimvolIce, {D(whole(2), 0, kBreaks, kDir), E(6), just(HitOp::EndBurn),
                            status(HitOp::AddStatus, 6), F(5), timer(HitOp::ColdTimer, 5)});
    add(Mundrel2SimvolWind,
        {move(HitOp::Throw, policy.wind_amount, kDir), E(4), just(HitOp::EndBurn)});
}

void HitTable::add(std::string_view group, std::vector<HitStep> steps) {
    // A name that find_damage_group does not know may leave the group null; the row is kept, and
    // both lookups pass over it.
    rows_.push_back(HitRow{find_damage_group(group), std::move(steps)});
}

const HitRow* HitTable::row(std::string_view group) const {
    for (const HitRow& r : rows_)
        if (r.group && r.group->name == group) return &r;
    return nullptr;
}

const HitRow* HitTable::find(const engine::Node& area, HurtBox box, int64_t stand_number) const {
    for (const HitRow& r : rows_) {
        if (!r.group || r.group->box != box) continue;
        if (!area.is_in_group(r.group->name)) continue;
        // A negative only_with_stand means no condition. When the number differs, the search goes
        // on, so an area that is also in a later group can still get that row.
        if (r.group->only_with_stand >= 0 && r.group->only_with_stand != stand_number) continue;
        return &r;
    }
    return nullptr;
}

}  // namespace game
