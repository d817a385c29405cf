// The player's ability handlers of Corvessa (Zezid 11): the bomb mark and its detonation, the coin,
// the homing bomb. The ability buttons call them by name once a press has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Task.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

// The detonation's click comes once the Zezid's touch has gone out.
constexpr double kDetonationSoundDelay = 0.2;
constexpr double kBombSpeed = 5000;
constexpr float kBombAhead = 50;

General* combo_open(GGPlayer& p) {
    General& g = general_of(p);
    return g.dostup_combo ? &g : nullptr;
}

void cv_bomb_go(GGPlayer& p) {
    General* g = combo_open(p);
    if (!g) return;
    p.stand_attack_anim("StandFirstDopAttack");
    ++g->count_attacks;
}

engine::Task<> kaboom_cv_enemy(GGPlayer& p) {
    p.stand_attack_anim("StandMiniDopAttack");
    co_await engine::wait(kDetonationSoundDelay);
    play_effect_sound(p, "KlockCorvessaEnd");
}

void coin_cv_go(GGPlayer& p) {
    General* g = combo_open(p);
    if (!g) return;
    // The Zezid's throw makes the shot (kind 2) at the moment the coin leaves.
    p.stand_attack_anim("StandSecondDopAttack");
    ++g->count_attacks;
}

void grv_cv_go(GGPlayer& p) {
    General* g = combo_open(p);
    if (!g) return;
    const float ahead = g->player_direct == "right" ? kBombAhead : -kBombAhead;
    spawn_beside_player(p, scenes::kGRV, p.global_position() + engine::Vec2{ahead, 0},
                        [](engine::Node& bomb) { bomb.set("speed", kBombSpeed); });
    ++g->count_attacks;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, CorvessaAbilities) {
    cls.method("cv_bomb_go", &cv_bomb_go);
    cls.method(
        "kaboom_cv_enemy", +[](GGPlayer& p) { kaboom_cv_enemy(p); });
    cls.method("coin_cv_go", &coin_cv_go);
    cls.method("grv_cv_go", &grv_cv_go);
}

}  // namespace game
