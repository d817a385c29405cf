/*
 * Copies marker positions from a scene into General's bounds, guided by tables that pair a member
 * of General with a marker name. publish_bounds() takes the positions as they are at the call, so
 * a marker that moves later does not move its bound. check_bounds() makes the same lookup and
 * reports the markers that publishing would skip.
 */
#include "game/state/BoundMarkers.h"

#include "engine/render/Node2D.h"
#include "game/state/General.h"

namespace game {

namespace {
// The numbers in the names follow no order of sides: 5 is right, 4 left, 2 top, and the name
// without a number is the bottom.
constexpr BoundMarker kPlayer[] = {{&General::right_block_position, "HitBoxBlock5"},
                                   {&General::left_block_position, "HitBoxBlock4"},
                                   {&General::top_block_position, "HitBoxBlock2"},
                                   {&General::bottom_block_positon, "HitBoxBlock"}};
constexpr BoundMarker kEnemy[] = {{&General::top_enemy_block_position, "HitBoxBlock6"},
                                  {&General::bottom_enemy_block_positon, "HitBoxBlock3"}};
}  // namespace

std::span<const BoundMarker> player_bounds() {
    return kPlayer;
}

std::span<const BoundMarker> enemy_bounds() {
    return kEnemy;
}

void publish_bounds(General& g, const engine::Node& holder, std::span<const BoundMarker> bounds) {
    for (const BoundMarker& b : bounds)
        if (const auto* marker = holder.get_node_as<engine::Node2D>(b.marker))
            g.*b.bound = marker->global_position();
}

void check_bounds(const engine::Node& holder, std::span<const BoundMarker> bounds,
                  const std::string& who, std::vector<std::string>& errors) {
    for (const BoundMarker& b : bounds)
        if (!holder.get_node_as<engine::Node2D>(b.marker))
            errors.push_back(who + " needs a bound marker named " + b.marker);
}

}  // namespace game
