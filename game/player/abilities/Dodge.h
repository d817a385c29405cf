#pragma once
// Where used foresight puts the player: behind the enemy's back, the way the
// enemy faces, yet never closer than 35 px to an arena bound.
#include "engine/math/Vec2.h"

namespace game {

class General;

// How far behind the enemy the player lands: the boss's arena wants more room.
inline constexpr float kDodgeBehind = 25;
inline constexpr float kDodgeBehindBoss = 65;
inline constexpr float kDodgeBoundGap = 35;

// From the enemy's position and facing and the four bounds in General.
engine::Vec2 dodge_target(const General& g, float behind);

}  // namespace game
