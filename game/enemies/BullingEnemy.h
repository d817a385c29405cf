#pragma once
// The bully: the decision loop with one to three blows a combo, no knives, a
// slower run, and for a win 1000 money and a chance at the briefcase.
#include "game/enemies/FightLoopEnemy.h"

namespace game {

class BullingEnemy final : public FightLoopEnemy {
    ENGINE_CLASS(BullingEnemy, FightLoopEnemy)
public:
    BullingEnemy();

    // r of the briefcase roll: it drops when r > 0.7 - 0.007 x lucky_boost.
    double draw_briefcase_roll();

protected:
    void win_reward() override;
};

}  // namespace game
