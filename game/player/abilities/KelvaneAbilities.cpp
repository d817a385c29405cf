// The player's ability handlers of Kelvane (Zezid 1): the knife and the barrage.
// The ability buttons call them by name once a press has passed its gates.
// The bodies are still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void knife_kv(GGPlayer&) {}
void barrage_kv_attack(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, KelvaneAbilities) {
    cls.method("knife_kv", &knife_kv);
    cls.method("barrage_kv_attack", &barrage_kv_attack);
}

}  // namespace game
