// The player's ability handlers of the acts of Mundrel (Stands 6 and 12): the echo seal and the
// three sound symbols. The ability buttons call them by name once a press has passed its gates.
// The shots come from the Zezid animations the handlers start. Also the egg's (Zezid 7) way into
// its mini-game from the town map.
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneTree.h"
#include "game/player/GGPlayer.h"
#include "game/player/UiGate.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/DopCooldown.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"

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

void _on_MiniGameMundrel0_pressed(GGPlayer& p) {
    const General& g = general_of(p);
    if (g.stand_number != zezid::MundrelAct0 || !p.tree() ||
        p.tree()->current_scene_name() != scenes::kTulvarMap.name)
        return;
    if (!player_gate_open(g) || g.attacked || g.dashed) return;
    change_scene(*p.tree(), scenes::kMundrelAct0MiniGame.path, kFadeBlack);
    general_of(p).player_pos_save = p.global_position();
}

}  // namespace

ENGINE_EXTEND(GGPlayer, MundrelAbilities) {
    cls.method("mundrel_glush_go", &mundrel_glush_go);
    cls.method("mundrel_fire_go", &mundrel_fire_go);
    cls.method("mundrel_ice_go", &mundrel_ice_go);
    cls.method("mundrel_wind_go", &mundrel_wind_go);
    cls.method("_on_MiniGameMundrel0_pressed", &_on_MiniGameMundrel0_pressed);
}

}  // namespace game
