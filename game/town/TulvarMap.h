#pragma once
// The town map's root. As it enters it publishes the lines of the town's
// fences, its markers "HitBoxBlock5", "HitBoxBlock4", "HitBoxBlock2" and
// "HitBoxBlock" (right, left, top, bottom), as the bounds the player's dashes
// stop short of. What holds the player is the tile map's walls; the markers
// are put on those walls as the map enters, so there is one fence. It keeps the
// camera inside the tile map, and resumes the music: the screens that lead
// back here leave a fresh town track paused at its start.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace engine {
class TileMap;
}

namespace game {

class TulvarMap final : public engine::Node2D {
    ENGINE_CLASS(TulvarMap, engine::Node2D)
public:
    void ready() override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void put_markers_on_the_fence(const engine::TileMap& tiles);
};

}  // namespace game
