/*
 * Registers the test enemy with the engine under its `kind` property, turns that name into a
 * combat policy on entry, and ticks only the core's upkeep.
 */
#include "tests/game/enemies/CoreEnemy.h"

namespace test {

ENGINE_REGISTER(CoreEnemy) {
    cls.property("kind", &CoreEnemy::kind);
}

CoreEnemy::CoreEnemy() : EnemyCore(game::EnemyPolicy::regular()) {}

void CoreEnemy::ready() {
    // The policy is swapped before the core's own ready() runs; "regular" or any other name keeps
    // the constructor's policy.
    if (kind == "bully") use_policy(game::EnemyPolicy::bully());
    if (kind == "boss") use_policy(game::EnemyPolicy::boss());
    EnemyCore::ready();
}

void CoreEnemy::physics_process(double) {
    if (body_animations()) core_upkeep();
}

}  // namespace test
