#pragma once
// What each damage group does to the enemy it hits: one row per group, in
// the order the two hurt boxes test them, each a list of steps run in order
// (damage, sound, evasion window, freeze, status, effect, wait...). The
// rows are data; EnemyCore runs them. An enemy builds its table from its
// policy, which gives the few amounts that differ between the kinds.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"
#include "game/enemies/Amount.h"
#include "game/player/DamageGroup.h"

namespace game {

struct EnemyPolicy;

enum class HitOp : uint8_t {
    Damage,        // default_damage(amount, knockback, direction, breaks)
    Jump,          // jump_damage: the tree hop
    Pull,          // garpun_damage: the harpoon pull
    Throw,         // mundrel_jump_damage: the wind throw
    Chop,          // chop_damage
    Series,        // passive_damage(seconds, count, amount), not a chop
    Burn,          // fire_damage(seconds, count, amount)
    Sound,         // a hit sound of DAMAGE_SOUND
    Evade,         // start_evasiv_timer(seconds, counted)
    Freeze,        // a freeze of `seconds`
    AddStatus,     // StatusId `count` appended
    RemoveStatus,  // one StatusId `count` taken off
    Wait,          // the rest of the row waits `seconds`
    Bomb,          // bomb_enemy_activated set
    Seal,          // simvol_enemy_activated set
    Effect,        // the scene `name`, placed by `place`
    EndCold,       // a cold on the list ends at once
    EndBurn,       // a burn on the list is asked to stop and ends at once
    ClearStop,     // the stop request of series and burns is cleared
    BurnTimer,     // the burn's end timer started for `seconds`
    ColdTimer,     // the cold's end timer started for `seconds`
};

// Where an effect scene goes: on the arena's root, on the enemy (drawn at
// order 2, at its origin or its `Center` marker), or beside the enemy at its
// position.
enum class EffectPlace : uint8_t { ArenaRoot, OnEnemy, OnEnemyCenter, BesideEnemy };

struct HitStep {
    HitOp op = HitOp::Wait;
    Amount amount;
    // The amount while Zezid 13 is current, where the row gives one.
    Amount with_z13;
    bool has_z13 = false;
    int64_t knockback = 0;
    bool direction = false;  // a hit that waited out a time stop takes the player's facing
    bool breaks = false;     // it breaks the enemy's block
    double seconds = 0;
    int64_t count = 0;  // series and burn steps, or a StatusId
    bool counted = true;
    std::string_view name;
    EffectPlace place = EffectPlace::ArenaRoot;
};

struct HitRow {
    const DamageGroupInfo* group = nullptr;
    std::vector<HitStep> steps;
};

class HitTable final {
public:
    explicit HitTable(const EnemyPolicy& policy);

    // Every row, upper box first, in the order of the damage-group table.
    const std::vector<HitRow>& rows() const { return rows_; }
    const HitRow* row(std::string_view group) const;
    // The first row of that box whose group the area is in and whose Zezid
    // condition holds; null when none does.
    const HitRow* find(const engine::Node& area, HurtBox box, int64_t stand_number) const;

private:
    void add(std::string_view group, std::vector<HitStep> steps);

    std::vector<HitRow> rows_;
};

}  // namespace game
