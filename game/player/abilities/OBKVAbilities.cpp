// The player's ability handlers of OBKV (Zezid 13): the balls, thrown by the
// step's own animation. The ability buttons call them by name once a press
// has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"

namespace game {

namespace {

// The step does nothing while the combo is closed.
void obkv_balls_attack(GGPlayer& p) {
    p.stand_attack_anim("StandThreeDopAttack");
}

}  // namespace

ENGINE_EXTEND(GGPlayer, OBKVAbilities) {
    cls.method("obkv_balls_attack", &obkv_balls_attack);
}

}  // namespace game
