#pragma once
// The enemy of the test arena: it records every call of the enemy interface
// it gets, publishes its position as enemies do, and can land a blow on the
// player the way the enemies' combat core does (health, the 0.65 s hold, the
// keyed knockback or the empty blow).
#include <string>
#include <vector>

#include "game/enemies/Enemy.h"

namespace test {

class StubEnemy final : public game::Enemy {
    ENGINE_CLASS(StubEnemy, game::Enemy)
public:
    std::vector<std::string> calls;

    void physics_process(double delta) override;
    void player_damage(double amount_hp, int64_t amount_dist, bool block_destroy);

    void pre_attack() override { calls.push_back("pre_attack"); }
    void pre_bullet() override { calls.push_back("pre_bullet"); }
    void chop_end() override { calls.push_back("chop_end"); }
    void enemy_timer_start() override { calls.push_back("enemy_timer_start"); }
    void knife_player_attack() override { calls.push_back("knife_player_attack"); }
    void knife_player_attack_big() override { calls.push_back("knife_player_attack_big"); }

private:
    engine::NodeRef<engine::Node> hold_timer_;
};

}  // namespace test
