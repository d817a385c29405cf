// The player's ability handlers of Plonkaros Frobbinum (Zezid 14): the rain of shots and the cringe
// overlay. The ability buttons call them by name once a press has passed its gates. The bodies are
// still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void zabble_pf_go(GGPlayer&) {}
void cringe_pf_go(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, PlonkarosAbilities) {
    cls.method("zabble_pf_go", &zabble_pf_go);
    cls.method("cringe_pf_go", &cringe_pf_go);
}

}  // namespace game
