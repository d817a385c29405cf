#pragma once
// The combat core on its own, for the tests: the shared per-tick upkeep with
// no decision loop, under the policy of the kind named by `kind` ("regular",
// "bully" or "boss"), chosen before the enemy enters the tree.
#include <string>

#include "game/enemies/EnemyCore.h"

namespace test {

class CoreEnemy final : public game::EnemyCore {
    ENGINE_CLASS(CoreEnemy, game::EnemyCore)
public:
    CoreEnemy();

    std::string kind = "regular";

    void ready() override;
    void physics_process(double delta) override;
};

}  // namespace test
