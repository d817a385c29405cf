#pragma once
// What a `BulletAttack` is, chosen once at its creation from the current
// Zezid and the flags its creator set: the animation that gives its look, the
// one damage group the enemy knows it by, and its start sound.
#include <string>
#include <string_view>

#include "engine/core/Random.h"

namespace game {

struct BulletFlags {
    bool is_dop_attack_second = false;
    bool is_dop_attack_three = false;
    bool is_attack_strength = false;
    bool bubble = false;
    int64_t bubble_id = 0;
};

struct BulletKind {
    std::string animation;
    std::string_view damage_group;  // empty: no row matched, it hits as nothing
    std::string_view start_sound;   // empty: silent
    // A drawn nail look ("GarrowinAct1" or "GarrowinAct2"), which the nail
    // flash reads back; empty for kinds that draw none.
    std::string nail_look;
    bool is_nail = false;  // its start sound is the nail's, kept for shots from afar
};

// The first matching row decides; `random` draws the looks and echo numbers.
BulletKind choose_bullet_kind(std::string_view stand_index, const BulletFlags& flags,
                              engine::Random& random);

}  // namespace game
