// The player's ability handlers of Dunmerrow (Zezid 8): the chop.
// The ability buttons call them by name once a press has passed its gates.
// The bodies are still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void chop_attack_dm(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, DunmerrowAbilities) {
    cls.method("chop_attack_dm", &chop_attack_dm);
}

}  // namespace game
