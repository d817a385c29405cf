#include "game/menus/GeneralMenu.h"

#include "engine/core/SceneTree.h"
#include "game/state/GeneralMusicPlayer.h"
#include "game/state/PlayerNode.h"
#include "game/state/SceneChange.h"

namespace game {

ENGINE_REGISTER(GeneralMenu) {
    cls.method("on_play_pressed", &GeneralMenu::on_play_pressed);
}

void GeneralMenu::on_play_pressed() {
    if (!tree()) return;
    change_scene(*tree(), kTownScene, kFadeBlack);
    if (auto* music = GeneralMusicPlayer::find(*tree())) music->theme_resong(kTownMap);
}

}  // namespace game
