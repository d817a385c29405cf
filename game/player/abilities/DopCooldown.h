#pragma once
// The player's way of starting an ability button's cooldown itself, for the
// handlers whose cooldown the press does not start (slot 1 or 2).
#include <cstdint>

namespace game {

class GGPlayer;

// Only while the combo is open; any slot but 1 and 2 does nothing. A handler
// calls it before its Zezid step, which closes the combo.
void start_dop_kooldown(GGPlayer& player, int64_t attack_number_id);

}  // namespace game
