#include "game/town/TulvarMap.h"

#include "engine/core/SceneTree.h"
#include "game/state/GeneralMusicPlayer.h"

namespace game {

ENGINE_REGISTER(TulvarMap) {}

// It starts no track itself: coming back from a screen that names no music
// (the settings, a mini-game) keeps the track that was playing.
void TulvarMap::ready() {
    if (auto* music = GeneralMusicPlayer::find(*tree())) music->set_stream_paused(false);
}

}  // namespace game
