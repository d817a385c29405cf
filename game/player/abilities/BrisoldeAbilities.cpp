// The player's ability handlers of Brisolde (Zezid 10): the bubble, the charged bubble's hold and
// shot. The ability buttons call them by name once a press has passed its gates. The bodies are
// still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void bubble_brs(GGPlayer&) {}
void ostravel_bubble_brs_start(GGPlayer&) {}
void ostravel_bubble_brs(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, BrisoldeAbilities) {
    cls.method("bubble_brs", &bubble_brs);
    cls.method("ostravel_bubble_brs_start", &ostravel_bubble_brs_start);
    cls.method("ostravel_bubble_brs", &ostravel_bubble_brs);
}

}  // namespace game
