// The player's ability handlers of Dunmerrow (Zezid 8): the chop, which holds
// the enemy for a second. The ability buttons call them by name once a press
// has passed its gates.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/MethodName.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/enemies/Enemy.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::AnimationPlayer> kAttackSound{"ATTACK_SOUND"};
const engine::ScenePath<Enemy> kEnemy{"YSorting/Enemy", scenes::kArenas};
const engine::MethodName kStartCooldown{"start_dop_kooldown", {"GGPlayer"}};

void chop_attack_dm(GGPlayer& p) {
    General* g = General::find(p);
    if (!g) return;
    // Before the step, which closes the combo the cooldown's start asks for.
    kStartCooldown(&p, int64_t(2));
    p.stand_attack_anim("StandSecondDopAttack");
    if (p.tree())
        if (Enemy* e = kEnemy.in(p.tree()->current_scene())) e->enemy_timer_start();
    if (auto* sounds = kAttackSound.in(p)) sounds->play("EPMTYPUNCH");
    g->count_attacks += 1;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, DunmerrowAbilities) {
    cls.method("chop_attack_dm", &chop_attack_dm);
}

}  // namespace game
