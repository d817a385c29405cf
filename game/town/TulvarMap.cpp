#include "game/town/TulvarMap.h"

#include "engine/core/SceneTree.h"
#include "game/state/BoundMarkers.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"

namespace game {

ENGINE_REGISTER(TulvarMap) {}

// The bounds General holds are the last arena's until the town writes its
// own; the town starts no track itself: coming back from a screen that names
// no music (the settings, a mini-game) keeps the track that was playing.
void TulvarMap::ready() {
    if (General* g = General::find(*this)) publish_bounds(*g, *this, player_bounds());
    if (auto* music = GeneralMusicPlayer::find(*tree())) music->set_stream_paused(false);
}

void TulvarMap::validate(std::vector<std::string>& errors) const {
    check_bounds(*this, player_bounds(), "TulvarMap", errors);
}

}  // namespace game
