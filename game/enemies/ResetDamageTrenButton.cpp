/*
 * A press zeroes the training damage total kept in General, and does nothing when there is no
 * General.
 */
#include "game/enemies/ResetDamageTrenButton.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(ResetDamageTrenButton) {}

void ResetDamageTrenButton::on_press() {
    if (General* g = general()) g->all_damage_tren = 0;
}

}  // namespace game
