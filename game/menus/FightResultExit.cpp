/*
 * Starts the change to the town map and leaves its track chosen but paused.
 */
#include "game/menus/FightResultExit.h"

#include "game/state/GeneralMusicPlayer.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"

namespace game {

void leave_to_town(const engine::SceneTree& tree) {
    change_scene(tree, scenes::kTulvarMap.path, kFadeBlack);
    if (auto* music = GeneralMusicPlayer::find(tree)) {
        music->theme_resong(std::string(scenes::kTulvarMap.name));
        // Comes after the choice, so that a newly chosen track is paused too.
        music->set_stream_paused(true);
    }
}

}  // namespace game
