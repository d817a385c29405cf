// Zezid storage: the places bought from the trader and the three operations
// of the storage screen. Each ends with the names refreshed and a save,
// whether or not it could act.
#include <utility>

#include "game/state/General.h"

namespace game {

// The count of places may run ahead of the lists until the upkeep pads them,
// and a loaded file may leave the two lists of different lengths.
bool General::storage_slot_exists(int64_t slot) const {
    return slot >= 0 && slot < count_slots && slot < int64_t(stand_slots.size()) &&
           slot < int64_t(stand_select_slots.size());
}

void General::stand_quest_chain_delete() {
    if (stand_number == 4 || stand_number == 5 || stand_number == 9)
        delete_known_quests({2.2, 2.1, 2, 2.05});
    if (stand_number == 12) delete_known_quests({5});
    if (stand_number == 13) delete_known_quests({6});
}

// The player and the place trade their Zezid and its Act list.
void General::storage_exchange(int64_t slot, bool acts) {
    if (acts) {
        std::swap(stand_slots[size_t(slot)], stand_number);
        std::swap(stand_select, stand_select_slots[size_t(slot)]);
    }
    stand_index_check();
    save_save();
}

void General::add_stand_to_slot(int64_t slot) {
    const bool acts =
        storage_slot_exists(slot) && stand_slots[size_t(slot)] == 0 && stand_number != 0;
    if (acts) stand_quest_chain_delete();
    storage_exchange(slot, acts);
}

void General::return_stand_from_slot(int64_t slot) {
    storage_exchange(
        slot, storage_slot_exists(slot) && stand_slots[size_t(slot)] != 0 && stand_number == 0);
}

void General::restand_to_slot(int64_t slot) {
    const bool acts =
        storage_slot_exists(slot) && stand_slots[size_t(slot)] != 0 && stand_number != 0;
    if (acts) stand_quest_chain_delete();
    storage_exchange(slot, acts);
}

}  // namespace game
