/*
 * Holds the burst 60 units above General's player_pos while it emits, and leaves it in place
 * afterwards.
 */
#include "game/player/items/SpinVFXFirst.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(SpinVFXFirst) {}

void SpinVFXFirst::physics_process(double) {
    if (!emitting()) return;
    if (const General* g = General::find(*this))
        set_global_position(g->player_pos - engine::Vec2{0, kAbovePlayer});
}

}  // namespace game
