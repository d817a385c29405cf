#include "game/town/TulvarMap.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"

namespace game {

ENGINE_REGISTER(TulvarMap) {}

namespace {
struct Wall {
    engine::Vec2 General::*bound;
    const char* marker;
};
constexpr Wall kWalls[] = {{&General::right_block_position, "HitBoxBlock5"},
                           {&General::left_block_position, "HitBoxBlock4"},
                           {&General::top_block_position, "HitBoxBlock2"},
                           {&General::bottom_block_positon, "HitBoxBlock"}};
}  // namespace

// The bounds General holds are the last arena's until the town writes its
// own; the town starts no track itself: coming back from a screen that names
// no music (the settings, a mini-game) keeps the track that was playing.
void TulvarMap::ready() {
    if (General* g = General::find(*this))
        for (const Wall& w : kWalls)
            if (auto* marker = get_node_as<engine::Node2D>(w.marker))
                g->*w.bound = marker->global_position();
    if (auto* music = GeneralMusicPlayer::find(*tree())) music->set_stream_paused(false);
}

void TulvarMap::validate(std::vector<std::string>& errors) const {
    for (const Wall& w : kWalls)
        if (!get_node_as<engine::Node2D>(w.marker))
            errors.push_back(std::string("TulvarMap needs a wall marker named ") + w.marker);
}

}  // namespace game
