/*
 * Sets spent places back to 1 in place; the list keeps its length.
 */
#include "game/player/abilities/NailRefill.h"

#include <algorithm>

namespace game {

void tea_refill(std::vector<int64_t>& nail_count, int64_t count) {
    const auto spent = std::count(nail_count.begin(), nail_count.end(), 0);
    if (spent < count) {
        std::replace(nail_count.begin(), nail_count.end(), int64_t(0), int64_t(1));
        return;
    }
    // With 5 spent and a count of 3, places 2 to 4 are refilled.
    for (auto i = spent - count; i < spent; ++i) nail_count[size_t(i)] = 1;
}

}  // namespace game
