/*
 * Configures the shared fight loop with the regular policy and default rules, and adds 5000 to the
 * money on a win.
 */
#include "game/enemies/TestEnemy.h"

#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(TestEnemy) {}

TestEnemy::TestEnemy() : FightLoopEnemy(EnemyPolicy::regular(), FightLoopRules{}) {}

void TestEnemy::win_reward() {
    g_->money += 5000;
}

}  // namespace game
