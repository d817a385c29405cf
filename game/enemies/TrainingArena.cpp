/*
 * Prepares music and shared state when the training arena enters: the track, then the player's
 * bounds and the empty hand in General. The same YSorting child feeds the bounds and the check of
 * its markers.
 */
#include "game/enemies/TrainingArena.h"

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/BoundMarkers.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"

namespace game {

ENGINE_REGISTER(TrainingArena) {}

namespace {
const engine::ChildPath<TrainingArena, engine::Node2D> kYSorting{"YSorting"};
}  // namespace

void TrainingArena::ready() {
    // This precedes the General check, so the music starts even without one; unpausing undoes the
    // pause TrainingPanel set.
    if (auto* music = GeneralMusicPlayer::find(*tree())) {
        music->theme_resong(name());
        music->set_stream_paused(false);
    }
    General* g = General::find(*this);
    if (!g) return;
    if (const engine::Node2D* ys = kYSorting.in(*this)) publish_bounds(*g, *ys, player_bounds());
    g->item_in_arm = "0";
}

void TrainingArena::validate(std::vector<std::string>& errors) const {
    if (const engine::Node2D* ys = kYSorting.in(*this))
        check_bounds(*ys, player_bounds(), "TrainingArena's YSorting", errors);
}

}  // namespace game
