#pragma once
// What a Zezid's own blow does once it has touched the enemy's upper hurt
// box, beyond switching its hit box off: the spear of Zezid 2 draws back at
// once, the bomb touch of Zezid 11 a moment later, the chop of Zezid 8 holds
// its last frame.

namespace game {

class GGPlayer;

void zezid_hit_reaction(GGPlayer& player);

}  // namespace game
