// The achievement table and its done flags.
#include "engine/scene/DataFile.h"
#include "game/state/General.h"

namespace game {

void General::achivements_add() {
    acvivements.clear();
    for (const engine::Variant& row : engine::DataFile::load("data/achievements.json").as_list())
        acvivements.push_back(row.as_dict());
    // One flag per row, whenever the table is built: code that marks an
    // achievement by id must never find the flags shorter than the table.
    completed_acvivements.resize(acvivements.size(), false);
}

// The periodic check of the thresholds (kills, money, Stands...) comes with
// the achievements screens; the frame callback already calls it every 3 s.
void General::achivements_check() {}

bool General::acvivement_mark(int64_t id) {
    if (id < 0 || id >= int64_t(acvivements.size())) return false;
    if (size_t(id) >= completed_acvivements.size())
        completed_acvivements.resize(acvivements.size(), false);
    if (!completed_acvivements[size_t(id)]) {
        completed_acvivements[size_t(id)] = true;
        avivements_message.push_back(id);
    }
    return true;
}

}  // namespace game
