// The player's ability handlers of Ombrisk (Zezid 2): the finger spear.
// The ability buttons call them by name once a press has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/state/General.h"

namespace game {

namespace {

void ob_pinnox_go(GGPlayer& p) {
    General& g = general_of(p);
    if (!g.dostup_combo) return;
    p.stand_attack_anim("StandThreeDopAttack");
    play_effect_sound(p, "OmbriskPinnox");
    g.count_attacks += 1;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, OmbriskAbilities) {
    cls.method("ob_pinnox_go", &ob_pinnox_go);
}

}  // namespace game
