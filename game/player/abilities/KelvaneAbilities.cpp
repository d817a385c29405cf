// The player's ability handlers of Kelvane (Zezid 1): the knife.
// The ability buttons call them by name once a press has passed its gates.
// The bodies are still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void knife_kv(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, KelvaneAbilities) {
    cls.method("knife_kv", &knife_kv);
}

}  // namespace game
