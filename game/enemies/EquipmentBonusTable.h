#pragma once
// The fight boosts an equipped item gives when a fight arena opens, by ItemId,
// and the one-fight use of the equipped foods.
#include <cstdint>
#include <span>

namespace game {

class General;

struct EquipmentBonus {
    int64_t item_id = 0;
    int64_t health = 0;
    double speed = 0;
    double damage = 0;
    double regen = 0;
    double luck = 0;
    bool used_up = true;
};

std::span<const EquipmentBonus> equipment_bonus_table();

// Adds the boosts of every equipped item of the table, in its order, empties
// the first slot of each food used, and saves.
void use_fight_food(General& g);

}  // namespace game
