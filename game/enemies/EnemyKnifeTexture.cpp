/*
 * Gives the sprite an x scale of -1 when enemy_direct is Left, otherwise 1.
 */
#include "game/enemies/EnemyKnifeTexture.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(EnemyKnifeTexture) {}

void EnemyKnifeTexture::ready() {
    const General* g = General::find(*this);
    set_scale({g && g->enemy_direct == "Left" ? -1.0f : 1.0f, scale().y});
}

}  // namespace game
