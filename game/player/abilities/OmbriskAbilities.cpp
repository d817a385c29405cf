// The player's ability handlers of Ombrisk (Zezid 2): the finger spear.
// The ability buttons call them by name once a press has passed its gates.
// The bodies are still empty: each ability's Zezid steps, shots and sounds go here.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {
void ob_pinnox_go(GGPlayer&) {}
}  // namespace

ENGINE_EXTEND(GGPlayer, OmbriskAbilities) {
    cls.method("ob_pinnox_go", &ob_pinnox_go);
}

}  // namespace game
