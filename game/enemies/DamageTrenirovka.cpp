/*
 * Looks up General once in ready, then rewrites the label from all_damage_tren on each physics
 * tick.
 */
#include "game/enemies/DamageTrenirovka.h"

#include "game/enemies/DecimalText.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(DamageTrenirovka) {}

void DamageTrenirovka::ready() {
    g_ = General::find(*this);
}

void DamageTrenirovka::physics_process(double) {
    if (g_) set_text("Общий урон: " + decimal_text(g_->all_damage_tren));
}

}  // namespace game
