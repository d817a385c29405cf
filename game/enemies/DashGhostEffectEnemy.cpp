/*
 * Multiplies the animation's own speed by the enemy's time scale and picks the look from
 * time_erase, both once in ready, so later changes do not touch a ghost already made.
 */
#include "game/enemies/DashGhostEffectEnemy.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(DashGhostEffectEnemy) {}

namespace {
const engine::ChildPath<DashGhostEffectEnemy, engine::AnimationPlayer> kAnimations{
    "AnimationPlayer"};
}  // namespace

void DashGhostEffectEnemy::ready() {
    const General* g = General::find(*this);
    engine::AnimationPlayer* anim = kAnimations.in(*this);
    if (!g || !anim) return;
    anim->speed_scale *= g->enemy_time_scale;
    anim->play(g->time_erase ? "IdleTimeErase" : "Idle");
}

}  // namespace game
