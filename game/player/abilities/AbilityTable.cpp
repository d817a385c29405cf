/*
 * Describes the abilities as constant data: each row ties a Zezid and a slot to its gates,
 * cooldown, steps, icon and damage groups. Small builders produce the recurring shapes of row, and
 * unusual abilities are written out in full. At compile time the rows are turned into an index,
 * through which the lookups at the end answer without searching. Callers get pointers or
 * references into the one table, and null or an empty name where nothing fits.
 */
#include "game/player/abilities/AbilityTable.h"

#include "game/player/DamageGroup.h"
#include "game/player/abilities/ZezidFacts.h"

namespace game {

namespace {

using namespace zezid;
using namespace damage_group;
using Op = AbilityOp;
using When = AbilityWhen;
using Mark = AbilityMark;
using gate::ArmsLeft;
using gate::Hurt;
using gate::NailReady;
using gate::NoOstravel;
using gate::NoStep;
using gate::Shown;

// Names a handler on the player and leaves the enemy call null.
constexpr AbilityStep player(std::string_view handler, When when = When::Always) {
    return {Op::Player, when, handler, nullptr};
}
// The counterpart of player(): a member function pointer instead of a name, so a wrong enemy
// method fails to compile, while a wrong handler name does not.
constexpr AbilityStep enemy(EnemyCall call, When when = When::Always) {
    return {Op::Enemy, when, {}, call};
}
constexpr AbilityStep step(Op op, When when = When::Always) {
    return {op, when, {}, nullptr};
}
// An empty name stands for no name of its own. Corvessa's first slot passes "KD_Boom_CV_Mini" for
// the unmarked case and leaves the marked case unnamed.
constexpr AbilityStep cooldown(When when = When::Always, std::string_view name = {}) {
    return {Op::Cooldown, when, name, nullptr};
}

// Shared by many rows; it has no condition and no name of its own.
constexpr AbilityStep cooldown_now = cooldown();
constexpr AbilityStep count_attack = step(Op::CountAttack);
constexpr AbilityStep barrage_on = step(Op::Barrage);

// Covers barrages whose gates are Shown and ArmsLeft and whose first group is BarrageArm.
// MundrelAct1 has another first group and Brisolde adds the NoOstravel gate, so their rows are
// written out. The steps hold no cooldown step; the name is just stored in the row.
constexpr AbilityRow barrage(int64_t stand, int64_t slot, std::string_view handler,
                             std::string_view cd, std::string_view group) {
    return {.stand = stand,
            .slot = slot,
            .gates = Shown | ArmsLeft,
            .barrage = true,
            .cooldown = cd,
            .steps = {barrage_on, player(handler)},
            .icon = 7,
            .groups = {BarrageArm, group}};
}

// TimeStop opens the list and TimeStopEnd closes it, with the enemy's freeze placed before the
// player's handler. This fills all six step places, so another step needs a larger array.
// PlonkarosFrobbinum counts the stop before the freeze and therefore has its own row.
constexpr AbilityRow time_stop(int64_t stand, int64_t slot, std::string_view handler,
                               EnemyCall freeze, std::string_view cd, int icon) {
    return {.stand = stand,
            .slot = slot,
            .gates = NoStep,
            .cooldown = cd,
            .steps = {step(Op::TimeStop), enemy(freeze), player(handler), step(Op::CountTimeStop),
                      cooldown_now, step(Op::TimeStopEnd)},
            .icon = icon};
}

// The opening and closing steps enclose the effect, the screen and the cooldown. The gates are a
// parameter because Ombrisk uses NoStep where Dunmerrow uses Shown.
constexpr AbilityRow foresight(int64_t stand, int64_t slot, uint8_t gates, std::string_view cd,
                               int icon) {
    return {.stand = stand,
            .slot = slot,
            .gates = gates,
            .cooldown = cd,
            .steps = {step(Op::Foresight), player("sorvane_vfx_spawn"), step(Op::ForesightScreen),
                      cooldown_now, step(Op::ForesightEnd)},
            .icon = icon};
}

// A handler, then the cooldown.
constexpr AbilityRow plain(int64_t stand, int64_t slot, uint8_t gates, std::string_view handler,
                           std::string_view cd, int icon,
                           std::array<std::string_view, 3> groups = {}) {
    // The groups may be left out, as the tea rows do; they then stay empty.
    return {.stand = stand,
            .slot = slot,
            .gates = gates,
            .cooldown = cd,
            .steps = {player(handler), cooldown_now},
            .icon = icon,
            .groups = groups};
}

// The cooldown first: the handler's step may already be under way when it ends.
constexpr AbilityRow nail_shot(int64_t stand, int64_t slot, std::string_view handler,
                               std::string_view cd, int icon,
                               std::array<std::string_view, 3> groups) {
    // Both gates are fixed here, so every row built this way requires Shown and NailReady.
    return {.stand = stand,
            .slot = slot,
            .gates = Shown | NailReady,
            .cooldown = cd,
            .steps = {cooldown_now, player(handler)},
            .icon = icon,
            .groups = groups};
}

// The handler starts the cooldown itself, once the ability has really begun.
constexpr AbilityRow own_cooldown(int64_t stand, int64_t slot, uint8_t gates,
                                  std::array<AbilityStep, 6> steps, std::string_view cd, int icon,
                                  std::array<std::string_view, 3> groups = {}) {
    // No cooldown step is added, yet the name is still stored so that slot_cooldown() can report
    // it. A caller that lists fewer than six steps leaves the rest at their defaults.
    return {.stand = stand,
            .slot = slot,
            .gates = gates,
            .cooldown = cd,
            .steps = steps,
            .icon = icon,
            .groups = groups};
}

// Order matters inside a row and between rows: steps are listed in sequence, and the first row of
// a Zezid and slot is the one indexed. Paired conditions split one ability in two: MundrelAct1's
// first slot has a player step for Unmarked and an enemy step for Marked, with a shared cooldown.
// Charge abilities put their cooldown and refill under ChargesOut. The size 37 is repeated in
// ability_rows(), so adding a row means changing both.
constexpr std::array<AbilityRow, 37> kRows{{
    {.stand = Kelvane,
     .slot = 1,
     .cooldown = "KD_Knife_KV",
     .steps = {step(Op::SpendCharge), count_attack, player("knife_kv"), cooldown(When::ChargesOut),
               step(Op::RefillCharges, When::ChargesOut)},
     .icon = 1,
     .groups = {KnifeKV}},
    time_stop(Kelvane, 2, "tessivar_kv", &Enemy::enemy_timer_timestop_kv, "KD_TimeStop_KV", 4),
    barrage(Kelvane, 3, "barrage_kv_attack", "KD_Barrage_KV", StandAttackThree),

    barrage(Ombrisk, 1, "barrage_ob_attack", "KD_Barrage_OB", StandAttackSecond),
    foresight(Ombrisk, 2, NoStep, "KD_Sorvane_OB", 28),
    plain(Ombrisk, 3, Shown | NoStep, "ob_pinnox_go", "KD_Pinnox_OB", 16, {StandAttackThree}),

    own_cooldown(Pemb, 1, NoStep | Hurt, {player("health_up_pb_activate")}, "KD_Health_PB", 0),
    barrage(Pemb, 2, "barrage_pb_attack", "KD_Barrage_PB", StandAttackSecond),
    {.stand = Pemb,
     .slot = 3,
     .gates = NoStep,
     .cooldown = "KD_Tree_PB",
     .steps = {step(Op::TreeMarkOff), player("pb_tree_spawn"), cooldown_now},
     .icon = 15,
     .groups = {PbTree}},

    plain(GarrowinAct1, 1, 0, "tea_go", "KD_Tea_G1", 2),
    nail_shot(GarrowinAct1, 2, "spin_nail_go", "KD_SpinNail_G1", 11, {SpinNail}),

    plain(GarrowinAct2, 1, 0, "tea_go", "KD_Tea_G2", 2),
    own_cooldown(GarrowinAct2, 2, Shown, {player("garrowin2_hole_go")}, "KD_Hole_G2", 8,
                 {BlackHole}),
    nail_shot(GarrowinAct2, 3, "spin_nail_go", "KD_SpinNail_G2", 11, {SpinNail}),

    {.stand = MundrelAct1,
     .slot = 1,
     .gates = Shown,
     .mark = Mark::Seal,
     .cooldown = "KD_Glush_M1",
     .steps = {player("mundrel_glush_go", When::Unmarked),
               enemy(&Enemy::ohlushenie_m1_enemy, When::Marked), cooldown_now},
     .icon = 6,
     .marked_icon = 20,
     .groups = {StandAttackSecond, SecondDopMundrelAct1}},
    {.stand = MundrelAct1,
     .slot = 2,
     .gates = Shown | ArmsLeft,
     .barrage = true,
     .cooldown = "KD_Barrage_M1",
     .steps = {barrage_on, player("barrage_m1_attack")},
     .icon = 7,
     .groups = {MundrelBarrageNail, StandAttackThree}},

    {.stand = Dunmerrow,
     .slot = 1,
     .gates = NoStep,
     .cooldown = "KD_TimeErase_DM",
     .steps = {step(Op::TimeErase), cooldown_now, player("time_erase_dm"), step(Op::TimeEraseEnd)},
     .icon = 3},
    own_cooldown(Dunmerrow, 2, Shown, {count_attack, player("chop_attack_dm")}, "KD_Chop_DM", 5,
                 {StandAttackSecond}),
    foresight(Dunmerrow, 3, Shown, "KD_Sorvane_DM", 12),

    plain(GarrowinAct3, 1, 0, "tea_go", "KD_Tea_G3", 2),
    nail_shot(GarrowinAct3, 2, "garrowin_3_hole_go", "KD_Hole_G3", 13, {HoleGarrowin3Nail}),
    nail_shot(GarrowinAct3, 3, "garrowin_3_bd_go", "KD_SpinNail_G3", 14,
              {NailBDGarrowin3, NailBDGarrowin3Start}),

    own_cooldown(Brisolde, 1, NoOstravel, {count_attack, player("bubble_brs")}, "KD_BubbleEyes_BRS",
                 9, {BubbleEyes}),
    {.stand = Brisolde,
     .slot = 2,
     .gates = Shown,
     .cooldown = "KD_BubbleOstravel_BRS",
     .steps = {step(Op::OstravelHold)},
     .icon = 10,
     .ready_during = "KD_BubbleOstravel_BRS_Start",
     .groups = {BubbleOstravel}},
    {.stand = Brisolde,
     .slot = 3,
     .gates = Shown | ArmsLeft | NoOstravel,
     .barrage = true,
     .cooldown = "KD_Barrage_BRS",
     .steps = {barrage_on, player("barrage_brs_attack")},
     .icon = 7,
     .groups = {BarrageArm, StandAttackThree}},

    {.stand = Corvessa,
     .slot = 1,
     .gates = Shown,
     .mark = Mark::Bomb,
     .cooldown = "KD_Boom_CV",
     .steps = {player("cv_bomb_go", When::Unmarked), cooldown(When::Unmarked, "KD_Boom_CV_Mini"),
               enemy(&Enemy::kaboom_cv_enemy, When::Marked),
               player("kaboom_cv_enemy", When::Marked), cooldown(When::Marked)},
     .icon = 19,
     .marked_icon = 20,
     .groups = {StandAttackFirst, BigExplosion}},
    plain(Corvessa, 2, Shown, "coin_cv_go", "KD_Coin_CV", 18,
          {StandAttackSecond, CoinBomb, Explosion}),
    plain(Corvessa, 3, Shown, "grv_cv_go", "KD_GRV_CV", 17, {ExplosionGRV}),

    plain(MundrelAct2, 1, Shown, "mundrel_fire_go", "KD_Fire_M2", 27,
          {StandAttackFirst, Mundrel2SimvolFire}),
    plain(MundrelAct2, 2, Shown, "mundrel_ice_go", "KD_Ice_M2", 26,
          {StandAttackSecond, Mundrel2SimvolIce}),
    plain(MundrelAct2, 3, Shown, "mundrel_wind_go", "KD_Wind_M2", 25,
          {StandAttackThree, Mundrel2SimvolWind}),

    barrage(OBKV, 1, "barrage_obkv_attack", "KD_Barrage_OBKV", StandAttackSecond),
    time_stop(OBKV, 2, "tessivar_ob", &Enemy::enemy_timer_timestop_ob, "KD_TimeStop_OB", 4),
    {.stand = OBKV,
     .slot = 3,
     .gates = Shown,
     .cooldown = "KD_Balls_OBKV",
     .steps = {step(Op::SpendCharge), player("obkv_balls_attack"),
               step(Op::RefillCharges, When::ChargesOut), cooldown(When::ChargesOut)},
     .icon = 29,
     .groups = {OBKVBalls, StandAttackThree}},

    plain(PlonkarosFrobbinum, 1, Shown, "zabble_pf_go", "KD_Zabble_PF", 22, {BigExplosion}),
    {.stand = PlonkarosFrobbinum,
     .slot = 2,
     .gates = Shown,
     .cooldown = "KD_Cringe_PF",
     .steps = {player("cringe_pf_go"), enemy(&Enemy::cringe_pf_go), cooldown_now},
     .icon = 21},
    {.stand = PlonkarosFrobbinum,
     .slot = 3,
     .gates = NoStep,
     .cooldown = "KD_TS_PF",
     .steps = {step(Op::TimeStop), step(Op::CountTimeStop), enemy(&Enemy::enemy_timer_timestop_pf),
               player("tessivar_pf"), cooldown_now, step(Op::TimeStopEnd)},
     .icon = 4},
}};

// Every ability button looks its row up on every tick: the first row of each
// (Zezid, slot) and each Zezid's barrage, by index, worked out at compile time.
constexpr size_t kStandCount = size_t(zezid::Count);
// Slots 0 to 3 fit, and the rows use 1 to 3, so slot 0 finds nothing.
constexpr size_t kSlotCount = 4;
// Holds positions in kRows, with -1 for no row.
struct RowIndex {
    std::array<std::array<int, kSlotCount>, kStandCount> by_slot{};
    std::array<int, kStandCount> barrage{};
};
// Kelvane's rows stand at positions 0, 1 and 2, so its slots become -1, 0, 1, 2 and its barrage
// becomes 2. Ombrisk follows with positions 3 to 5 and barrage 3.
constexpr RowIndex make_index() {
    RowIndex index;
    // The arrays start as zeros, and 0 is a real position: without this fill every empty slot
    // would point to Kelvane's first row.
    for (auto& slots : index.by_slot) slots.fill(-1);
    index.barrage.fill(-1);
    for (size_t i = 0; i < kRows.size(); ++i) {
        const AbilityRow& r = kRows[i];
        // A row outside the index would never be found: the build stops here.
        if (r.stand < 0 || size_t(r.stand) >= kStandCount || r.slot < 0 ||
            size_t(r.slot) >= kSlotCount)
            throw "an ability row lies outside the index";
        // A reference, so the assignment below writes into the index itself.
        int& at = index.by_slot[size_t(r.stand)][size_t(r.slot)];
        // Keeps the earlier row when a later one repeats the same Zezid and slot; the later row
        // stays in the table but these lookups never return it.
        if (at < 0) at = int(i);
        if (r.barrage && index.barrage[size_t(r.stand)] < 0)
            index.barrage[size_t(r.stand)] = int(i);
    }
    return index;
}
// Being constexpr forces the work into the build, which is what turns the throw above into a
// compile error instead of a failure at run time.
constexpr RowIndex kIndex = make_index();

// Expects -1 or a position taken from the index; it does not check the upper end.
const AbilityRow* row_at(int i) {
    return i < 0 ? nullptr : &kRows[size_t(i)];
}
}  // namespace

// Accepts any numbers: those outside the index give null, as does a slot without a row, such as
// GarrowinAct1's slot 3. The pointer leads into the constant table and stays valid for the whole
// run.
const AbilityRow* ability_row(int64_t stand, int64_t slot) {
    if (stand < 0 || size_t(stand) >= kStandCount || slot < 0 || size_t(slot) >= kSlotCount)
        return nullptr;
    return row_at(kIndex.by_slot[size_t(stand)][size_t(slot)]);
}

// Gives null for a Zezid without a barrage, such as GarrowinAct1, so callers must check the
// result.
const AbilityRow* barrage_row(int64_t stand) {
    if (stand < 0 || size_t(stand) >= kStandCount) return nullptr;
    return row_at(kIndex.barrage[size_t(stand)]);
}

// Leaves barrages out on purpose of its condition: Kelvane's slot 2 gives "KD_TimeStop_KV", while
// slot 3 gives an empty name although its row stores "KD_Barrage_KV". A slot without a row also
// gives an empty name, so the two cases look alike to the caller.
std::string_view slot_cooldown(int64_t stand, int64_t slot) {
    const AbilityRow* r = ability_row(stand, slot);
    return r && !r->barrage ? r->cooldown : std::string_view{};
}

// Exposes the table itself, not a copy, in the order written, including any row that the index
// passes over.
const std::array<AbilityRow, 37>& ability_rows() {
    return kRows;
}

}  // namespace game
