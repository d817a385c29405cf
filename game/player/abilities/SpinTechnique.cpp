// The player's side of the SPIN technique: the technique button's press
// throws the spin ball, whose shot starts the button's cooldown back.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ScenePath<engine::Node> kTechnicButton{"GUI/Right_Less/DopButton", scenes::kArenas};
const engine::MethodName kTechnicAttackKd{"technic_attack_kd", {"TechnicButton"}};
constexpr double kSpinShot = -1;

void spin_default_go(GGPlayer& p) {
    General& g = general_of(p);
    p.preduprejenie_for_enemy_before_bullet();
    p.attack_bullet(kSpinShot);
    play_attack_sound(p, "EPMTYPUNCH");
    g.count_attacks += 1;
}

void techinc_first_attack_start_kd(GGPlayer& p) {
    if (p.tree()) kTechnicAttackKd(kTechnicButton.in(*p.tree()));
}

}  // namespace

ENGINE_EXTEND(GGPlayer, SpinTechnique) {
    cls.method("spin_default_go", &spin_default_go);
    cls.method("techinc_first_attack_start_kd", &techinc_first_attack_start_kd);
}

}  // namespace game
