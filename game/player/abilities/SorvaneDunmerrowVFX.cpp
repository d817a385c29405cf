/*
 * Polls the shared General every physics step: a cleared `sorvane_enabled` frees the node,
 * otherwise its visibility is the opposite of `player_attack_activate`.
 */
#include "game/player/abilities/SorvaneDunmerrowVFX.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(SorvaneDunmerrowVFX) {}

void SorvaneDunmerrowVFX::physics_process(double) {
    const General* g = General::find(*this);
    if (!g) return;
    if (!g->sorvane_enabled) {
        queue_free();
        return;
    }
    set_visible(!g->player_attack_activate);
}

}  // namespace game
