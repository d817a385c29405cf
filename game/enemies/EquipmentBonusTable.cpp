/*
 * Keeps a fixed table of item boosts and applies it to the shared General: use_fight_food looks
 * each row up in equip_inventory, adds its values to the boost fields, empties the slot of a
 * consumed item and then saves once.
 */
#include "game/enemies/EquipmentBonusTable.h"

#include <algorithm>
#include <array>

#include "game/state/General.h"

namespace game {

namespace {

constexpr std::array<EquipmentBonus, 14> kTable{{
    {.item_id = 7, .health = 3, .luck = 2},                   // pizza
    {.item_id = 16, .speed = 1, .luck = 2},                   // tea
    {.item_id = 17, .health = 2, .speed = -3},                // burger
    {.item_id = 18, .health = 1, .speed = 1},                 // apple
    {.item_id = 19, .health = 5, .speed = 3, .regen = 0.1},   // pie
    {.item_id = 20, .health = -3, .speed = 3, .damage = 2},   // chocolate
    {.item_id = 21, .health = 2, .speed = 2},                 // croissant
    {.item_id = 22, .health = 1, .regen = 0.1, .luck = 1},    // cookie
    {.item_id = 23, .health = -3, .speed = 5, .damage = 3},   // pepper
    {.item_id = 24, .health = -1, .speed = 5, .damage = 2},   // beer
    {.item_id = 25, .speed = 3, .damage = 1, .luck = 1},      // coffee
    {.item_id = 26, .health = 2, .speed = -3, .regen = 0.1},  // soda
    {.item_id = 30, .regen = 0.3, .used_up = false},          // the boss's hairband
    {.item_id = 31, .health = 2, .speed = -3, .luck = 3},     // hot dog
}};

}  // namespace

std::span<const EquipmentBonus> equipment_bonus_table() {
    return kTable;
}

void use_fight_food(General& g) {
    for (const EquipmentBonus& b : kTable) {
        // The search stops at the first match, so two slots holding item 16 give speed 1 and luck
        // 2 once, and the second slot keeps its item.
        auto slot = std::find(g.equip_inventory.begin(), g.equip_inventory.end(), b.item_id);
        if (slot == g.equip_inventory.end()) continue;
        // The boosts add to what General already holds; nothing here resets them.
        g.health_boost += b.health;
        g.speed_boost += b.speed;
        g.damage_boost += b.damage;
        g.regen_boost += b.regen;
        g.lucky_boost += b.luck;
        // Item 30 has used_up false, so it stays equipped after giving its regen of 0.3.
        if (b.used_up) *slot = 0;
    }
    g.save_save();
}

}  // namespace game
