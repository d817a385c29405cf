/*
 * Builds a new list of twelve ids, 7 and 16 to 26, on each call.
 */
#include "game/fight_ui/HudRules.h"

namespace game {

std::vector<int64_t> fight_foods() {
    std::vector<int64_t> ids{7};
    for (int64_t id = 16; id <= 26; ++id) ids.push_back(id);
    return ids;
}

}  // namespace game
