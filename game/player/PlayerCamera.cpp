/*
 * Copies position, smoothing and zoom from General on each tick that is not held; subclasses
 * change the rule through the virtual checks.
 */
#include "game/player/PlayerCamera.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(PlayerCamera) {}

void PlayerCamera::ready() {
    if (current_at_start()) make_current();
}

bool PlayerCamera::held() const {
    const General* g = general();
    return !g || g->enemy_cutscene_activate;
}

void PlayerCamera::physics_process(double) {
    // An override of held() must also return true without a General, which is dereferenced next.
    if (held()) return;
    const General& g = *general();
    set_global_position(g.cam_pos_player);
    // Speed 10 in the settings means no smoothing at all.
    smoothing_enabled = g.camera_speed != 10;
    smoothing_speed = float(g.camera_speed);
    if (zooms()) zoom = g.camera_scale;
}

}  // namespace game
