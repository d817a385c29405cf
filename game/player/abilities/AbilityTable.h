#pragma once
// The ability dispatch: what a press of an ability button does, one row per
// (Zezid, slot). A row holds the gates the press must pass beyond the
// button's common ones, the steps it runs in order, its cooldown, the icon
// the button shows, and the damage groups that the ability's hit areas,
// projectiles and blasts join. A slot without a row is hidden and does nothing.
#include <array>
#include <cstdint>
#include <string_view>

#include "game/enemies/Enemy.h"

namespace game {

// The gates of a row, beside the common gates and the button being ready.
namespace gate {
inline constexpr uint8_t Shown = 1;        // the Zezid is out (`stand_activated`)
inline constexpr uint8_t NoStep = 2;       // no attack step runs (`player_attack_activate`)
inline constexpr uint8_t ArmsLeft = 4;     // `arm_barrage_count` below 50
inline constexpr uint8_t NailReady = 8;    // a nail place holds 1
inline constexpr uint8_t Hurt = 16;        // `heart_points` below `hp_max`
inline constexpr uint8_t NoOstravel = 32;  // no charged-bubble hold or shot is under way
}  // namespace gate

enum class AbilityOp : uint8_t {
    End,              // past the last step
    Player,           // calls the player's handler `name`
    Enemy,            // calls `enemy` on the enemy, when there is one
    Cooldown,         // plays `name`, or the row's cooldown when none is given
    CountAttack,      // `count_attacks` + 1
    SpendCharge,      // one charge of the Zezid's counter
    RefillCharges,    // the counter back to 3
    TimeStop,         // `time_stop` on
    CountTimeStop,    // `time_stop_count` + 1, outside training
    TimeErase,        // `time_erase` on, the enemy at a tenth of its speed
    Foresight,        // `sorvane_enabled` on
    ForesightScreen,  // the foresight overlay over the scene
    Barrage,          // `barrage_activate` on
    TreeMarkOff,      // `metka_tree_enabled` off
    OstravelHold,     // the press-and-hold of the charged bubble begins
    TimeStopEnd,      // the timed end of the Zezid's time stop
    TimeEraseEnd,     // the timed end of the time erase
    ForesightEnd,     // the timed end of the foresight
};

// When a step runs: always, only with (or without) the mark the row reads on
// the enemy, or only when the charge just spent was the last.
enum class AbilityWhen : uint8_t { Always, Marked, Unmarked, ChargesOut };

// The mark on the enemy that changes what a press does (and the icon).
enum class AbilityMark : uint8_t { None, Seal, Bomb };

using EnemyCall = void (Enemy::*)();

struct AbilityStep {
    AbilityOp op = AbilityOp::End;
    AbilityWhen when = AbilityWhen::Always;
    std::string_view name{};
    EnemyCall enemy = nullptr;
};

struct AbilityRow {
    int64_t stand = 0;
    int64_t slot = 0;
    uint8_t gates = 0;
    AbilityMark mark = AbilityMark::None;
    // A barrage row: its cooldown waits for the barrage's end.
    bool barrage = false;
    std::string_view cooldown{};
    std::array<AbilityStep, 6> steps{};
    int icon = 0;
    int marked_icon = -1;
    // Besides no cooldown at all, this one also counts as ready (the charged
    // bubble's own hold cooldown, which a finished hold may leave running).
    std::string_view ready_during{};
    // The damage groups that the ability's hit areas, projectiles and blasts join.
    std::array<std::string_view, 3> groups{};
};

// The row of a (Zezid, slot); null where the slot has no ability.
const AbilityRow* ability_row(int64_t stand, int64_t slot);
const AbilityRow* barrage_row(int64_t stand);
// The cooldown that `first_attack_kd` (slot 1) to `three_attack_kd` (slot 3)
// plays for a Zezid: the row's, none for a barrage (its end plays it).
std::string_view slot_cooldown(int64_t stand, int64_t slot);
const std::array<AbilityRow, 37>& ability_rows();

}  // namespace game
