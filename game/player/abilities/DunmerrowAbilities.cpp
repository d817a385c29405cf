// The player's ability handlers of Dunmerrow (Zezid 8): the chop, which holds
// the enemy for a second. The ability buttons call them by name once a press
// has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "engine/core/ScenePath.h"
#include "engine/core/SceneTree.h"
#include "game/enemies/Enemy.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/DopCooldown.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ScenePath<Enemy> kEnemy{"YSorting/Enemy", scenes::kArenas};

void chop_attack_dm(GGPlayer& p) {
    // Before the step, which closes the combo the cooldown's start asks for.
    start_dop_kooldown(p, 2);
    p.stand_attack_anim("StandSecondDopAttack");
    if (p.tree())
        if (Enemy* e = kEnemy.in(p.tree()->current_scene())) e->enemy_timer_start();
    play_attack_sound(p, "EPMTYPUNCH");
    general_of(p).count_attacks += 1;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, DunmerrowAbilities) {
    cls.method("chop_attack_dm", &chop_attack_dm);
}

}  // namespace game
