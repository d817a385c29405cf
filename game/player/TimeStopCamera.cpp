/*
 * Holds on enemy_time_stop instead of the cutscene flag, and also without a General.
 */
#include "game/player/TimeStopCamera.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(TimeStopCamera) {}

bool TimeStopCamera::held() const {
    const General* g = general();
    return !g || g->enemy_time_stop;
}

}  // namespace game
