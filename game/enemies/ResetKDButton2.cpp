/*
 * A press reloads the training arena through a black fade, provided General exists and neither the
 * stands panel nor a player block is active.
 */
#include "game/enemies/ResetKDButton2.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(ResetKDButton2) {}

void ResetKDButton2::on_press() {
    const General* g = general();
    if (!g || g->stands_panel_activate || g->player_block_all) return;
    change_scene(*tree(), scenes::kTrainingArena.path, kFadeBlack);
}

}  // namespace game
