#pragma once
// The training dummy: the enemy of the training arena. It carries the combat
// core with the dummy's policy: it never dies, never attacks, never blocks,
// and adds every loss to the training total instead of the fight counters.
// Its tick is its own: no clamp, no turn, no freeze hold, a full health bar.
#include "game/enemies/EnemyCore.h"

namespace game {

class TrenirovkaEnemy final : public EnemyCore {
    ENGINE_CLASS(TrenirovkaEnemy, EnemyCore)
public:
    TrenirovkaEnemy();

    // The standing look is "Attack" instead of "Idle" (scene data).
    bool block_full = false;

    void physics_process(double delta) override;
    void sorvane_end() override;

protected:
    // A hit that waited out a time stop ends the dummy's hit-stun at once.
    void hit_without_knockback() override;

private:
    engine::Task<> release_after_dodge();
};

}  // namespace game
