/*
 * Moves the marker on each physics tick: a player at (1000, 1000) puts it at (108, 93).
 */
#include "game/fight_ui/PlayerIcon.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(PlayerIcon) {}

void PlayerIcon::physics_process(double) {
    if (const General* g = general_.of(*this)) set_position(g->player_pos * kMapScale);
}

}  // namespace game
