/*
 * Asks for the fade to the collection screen and copies the player's position into
 * `player_pos_save`. Without a `General` the press does neither.
 */
#include "game/fight_ui/StandCollectionButton.h"

#include "game/state/General.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(StandCollectionButton) {}

void StandCollectionButton::on_press() {
    General* g = general();
    if (!g) return;
    change_scene(*tree(), scenes::kStandCollections.path, kFadeBlack);
    g->player_pos_save = g->player_pos;
}

}  // namespace game
