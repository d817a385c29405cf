/*
 * Reads the enemy's position, facing and the arena bounds from General and works out the landing
 * point one axis at a time, changing nothing in General.
 */
#include "game/player/abilities/Dodge.h"

#include <algorithm>
#include <cctype>

#include "game/state/General.h"

namespace game {

namespace {
// The case is ignored, and text other than "left", the empty string included, counts as facing
// right.
bool faces_left(const std::string& direct) {
    std::string lower = direct;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lower == "left";
}
}  // namespace

engine::Vec2 dodge_target(const General& g, float behind) {
    const engine::Vec2 enemy = g.enemy_position;
    // With behind 25 the room is 60: a left-facing enemy 50 px from the right bound puts the
    // player 35 px inside that bound, while at 60 px the full 25 fit.
    const float room = behind + kDodgeBoundGap;
    engine::Vec2 to = enemy;
    if (faces_left(g.enemy_direct))
        to.x = g.right_block_position.x - enemy.x < room ? g.right_block_position.x - kDodgeBoundGap
                                                         : enemy.x + behind;
    else
        to.x = enemy.x - g.left_block_position.x < room ? g.left_block_position.x + kDodgeBoundGap
                                                        : enemy.x - behind;
    const bool near_bottom = g.bottom_block_positon.y - enemy.y <= kDodgeBoundGap;
    const bool near_top = enemy.y - g.top_block_position.y <= kDodgeBoundGap;
    if (near_bottom)
        to.y = enemy.y - kDodgeBoundGap;
    else if (near_top)
        to.y = enemy.y + kDodgeBoundGap;
    return to;
}

}  // namespace game
