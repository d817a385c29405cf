// Zezid names and the collection of Stands seen.
#include <algorithm>
#include <array>

#include "game/state/General.h"

namespace game {

namespace {
struct StandName {
    const char* index;
    const char* side;  // null: the side stays as it was
};
// An entry's position is its stand number, so the order must hold: 7 gives "MundrelAct0" with
// "Horizontal", and 4, 5 and 9 must stay the Garrowin acts that the storage and upkeep code test
// by number.
constexpr std::array<StandName, 15> kStands{{
    {"None", nullptr},
    {"Kelvane", "Left"},
    {"Ombrisk", "Left"},
    {"Pemb", "Left"},
    {"GarrowinAct1", "Left"},
    {"GarrowinAct2", "Left"},
    {"MundrelAct1", "Right"},
    {"MundrelAct0", "Horizontal"},
    {"Dunmerrow", "Left"},
    {"GarrowinAct3", "Left"},
    {"Brisolde", "Left"},
    {"Corvessa", "Left"},
    {"MundrelAct2", "Left"},
    {"OBKV", "Left"},
    {"PlonkarosFrobbinum", "Left"},
}};
}  // namespace

// A stand_number outside the table leaves index and side as they were, as does a techic_number
// other than 0 or 1 for techic_index.
void General::stand_index_check() {
    if (stand_number >= 0 && stand_number < int64_t(kStands.size())) {
        const StandName& s = kStands[size_t(stand_number)];
        stand_index = s.index;
        if (s.side) stand_direction_set = s.side;
    }
    if (techic_number == 0) techic_index = "None";
    if (techic_number == 1) techic_index = "SPIN";
}

// The player's list runs parallel to the full one: a stand found at place 3 there is written at
// place 3 here. One that is unknown, or beyond the player's list, changes nothing but still saves.
void General::stand_append_collections(int64_t stand) {
    auto it = std::find(stand_collection_all.begin(), stand_collection_all.end(), stand);
    const auto place = static_cast<size_t>(it - stand_collection_all.begin());
    if (it != stand_collection_all.end() && place < stand_collection_player.size())
        stand_collection_player[place] = stand;
    save_save();
}

}  // namespace game
