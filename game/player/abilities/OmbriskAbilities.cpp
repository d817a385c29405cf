// The player's ability handlers of Ombrisk (Zezid 2): the finger spear.
// The ability buttons call them by name once a press has passed its gates.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kEffectSound{"AUDIO_EFFECT_STANDS"};

void ob_pinnox_go(GGPlayer& p) {
    General* g = General::find(p);
    if (!g || !g->dostup_combo) return;
    p.stand_attack_anim("StandThreeDopAttack");
    if (auto* sounds = kEffectSound.in(p)) sounds->play("OmbriskPinnox");
    g->count_attacks += 1;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, OmbriskAbilities) {
    cls.method("ob_pinnox_go", &ob_pinnox_go);
}

}  // namespace game
