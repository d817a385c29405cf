#pragma once
// The regular enemy of the town's fights: the decision loop with two to five
// blows a combo, knives from afar and 5000 money for a win.
#include "game/enemies/FightLoopEnemy.h"

namespace game {

class TestEnemy final : public FightLoopEnemy {
    ENGINE_CLASS(TestEnemy, FightLoopEnemy)
public:
    TestEnemy();

protected:
    void win_reward() override;
};

}  // namespace game
