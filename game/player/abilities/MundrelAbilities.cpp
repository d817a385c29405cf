// The player's ability handlers of the acts of Mundrel (Stands 6 and 12): the echo seal and the
// three sound symbols. The ability buttons call them by name once a press has passed its gates.
// The shots come from the Zezid animations the handlers start.
#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/DopCooldown.h"
#include "game/state/General.h"

namespace game {

namespace {

void mundrel_glush_go(GGPlayer& p) {
    start_dop_kooldown(p, 1);
    p.stand_attack_anim("StandSecondDopAttack");
    play_attack_sound(p, "EPMTYPUNCH");
    general_of(p).count_attacks += 1;
}

// Each symbol is the shot of one Zezid step.
void symbol_step(GGPlayer& p, const char* kind) {
    if (general_of(p).dostup_combo) p.stand_attack_anim(kind);
}
void mundrel_fire_go(GGPlayer& p) {
    symbol_step(p, "StandFirstDopAttack");
}
void mundrel_ice_go(GGPlayer& p) {
    symbol_step(p, "StandSecondDopAttack");
}
void mundrel_wind_go(GGPlayer& p) {
    symbol_step(p, "StandThreeDopAttack");
}

}  // namespace

ENGINE_EXTEND(GGPlayer, MundrelAbilities) {
    cls.method("mundrel_glush_go", &mundrel_glush_go);
    cls.method("mundrel_fire_go", &mundrel_fire_go);
    cls.method("mundrel_ice_go", &mundrel_ice_go);
    cls.method("mundrel_wind_go", &mundrel_wind_go);
}

}  // namespace game
