// The player's ability handlers of Kelvane (Zezid 1): the knife.
// The ability buttons call them by name once a press has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
// The knife leaves at once; the button counts the charges.
void knife_kv(GGPlayer& p) {
    p.attack_bullet(1);
}
}  // namespace

ENGINE_EXTEND(GGPlayer, KelvaneAbilities) {
    cls.method("knife_kv", &knife_kv);
}

}  // namespace game
