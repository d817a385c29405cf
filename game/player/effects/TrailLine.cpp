#include "game/player/effects/TrailLine.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/NodeCast.h"

namespace game {

ENGINE_REGISTER(TrailLine) {
    cls.property("leng", &TrailLine::leng);
}

void TrailLine::process(double) {
    auto* holder = engine::node_cast<engine::Node2D>(parent());
    if (!holder) return;
    // Pinned to the scene's origin, so its points are scene coordinates.
    set_global_position({0, 0});
    set_rotation(-holder->global_rotation());
    points.push_back(holder->global_position());
    const size_t most = leng > 0 ? size_t(leng) : 0;
    if (points.size() > most) points.erase(points.begin(), points.end() - long(most));
}

}  // namespace game
