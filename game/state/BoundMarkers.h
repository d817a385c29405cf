#pragma once
// The bounds a scene publishes into General as it enters: each one is the
// global position of one of the scene's markers. The town and the arenas
// share the player's four; the fight arenas add the enemies' own top and bottom.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/math/Vec2.h"

namespace game {

class General;

struct BoundMarker {
    engine::Vec2 General::*bound;
    const char* marker;
};

// Right, left, top and bottom.
std::span<const BoundMarker> player_bounds();
// The enemies' top and bottom, where the fight arenas keep them apart from the player's.
std::span<const BoundMarker> enemy_bounds();

// Markers are looked up under `holder`; a missing one leaves its bound as it was.
void publish_bounds(General& g, const engine::Node& holder, std::span<const BoundMarker> bounds);
void check_bounds(const engine::Node& holder, std::span<const BoundMarker> bounds,
                  const std::string& who, std::vector<std::string>& errors);

}  // namespace game
