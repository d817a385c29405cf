/*
 * Clears the training damage total when the menu opens and, on the play button, starts the change
 * to the town map and picks its track.
 */
#include "game/menus/GeneralMenu.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(GeneralMenu) {
    cls.method("on_play_pressed", &GeneralMenu::on_play_pressed);
}

void GeneralMenu::ready() {
    if (General* g = General::find(*this)) g->all_damage_tren = 0;
}

void GeneralMenu::on_play_pressed() {
    if (!tree()) return;
    change_scene(*tree(), scenes::kTulvarMap.path, kFadeBlack);
    // Unlike leave_to_town(), this leaves the stream's pause as it finds it.
    if (auto* music = GeneralMusicPlayer::find(*tree()))
        music->theme_resong(std::string(scenes::kTulvarMap.name));
}

}  // namespace game
