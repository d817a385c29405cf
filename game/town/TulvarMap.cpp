#include "game/town/TulvarMap.h"

#include <cmath>

#include "engine/core/ChildPath.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Camera.h"
#include "engine/render/TileMap.h"
#include "game/state/BoundMarkers.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"

namespace game {

ENGINE_REGISTER(TulvarMap) {}

namespace {
const engine::ChildPath<TulvarMap, engine::TileMap> kTiles{"Tiles"};
const engine::ChildPath<TulvarMap, engine::Camera> kCamera{"PlayerCamera"};
}  // namespace

// The bounds General holds are the last arena's until the town writes its
// own; the town starts no track itself: coming back from a screen that names
// no music (the settings, a mini-game) keeps the track that was playing.
void TulvarMap::ready() {
    engine::TileMap* tiles = kTiles.in(*this);
    if (tiles) put_markers_on_the_fence(*tiles);
    if (General* g = General::find(*this)) {
        // The foods' boosts last one fight.
        g->health_boost = 0;
        g->speed_boost = g->lucky_boost = g->damage_boost = g->regen_boost = 0;
        publish_bounds(*g, *this, player_bounds());
    }
    if (auto* music = GeneralMusicPlayer::find(*tree())) music->set_stream_paused(false);
    // Nothing lies beyond the tiles, so the view stops at their edge.
    engine::Camera* camera = kCamera.in(*this);
    if (tiles && camera) {
        const engine::Rect2 e = tiles->extent();
        camera->limit_left = int(std::ceil(e.position.x));
        camera->limit_top = int(std::ceil(e.position.y));
        camera->limit_right = int(std::floor(e.end().x));
        camera->limit_bottom = int(std::floor(e.end().y));
    }
}

// The fence is drawn in the tile map and is what holds the player; the
// markers only say where it stands to the moves that stop short of it, so
// they are read off the tiles rather than placed a second time by hand.
void TulvarMap::put_markers_on_the_fence(const engine::TileMap& tiles) {
    const engine::Rect2 open = tiles.open_span(tiles.extent().center());
    const engine::Vec2 mid = open.center();
    // In the order of player_bounds(): right, left, top, bottom.
    const engine::Vec2 lines[] = {{open.end().x, mid.y},
                                  {open.position.x, mid.y},
                                  {mid.x, open.position.y},
                                  {mid.x, open.end().y}};
    const auto bounds = player_bounds();
    for (size_t i = 0; i < bounds.size() && i < std::size(lines); ++i)
        if (auto* marker = get_node_as<engine::Node2D>(bounds[i].marker))
            marker->set_global_position(lines[i]);
}

void TulvarMap::validate(std::vector<std::string>& errors) const {
    check_bounds(*this, player_bounds(), "TulvarMap", errors);
}

}  // namespace game
