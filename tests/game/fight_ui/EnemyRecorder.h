#pragma once
// Stands in for the arena's enemy under the ability buttons: every call of the
// enemy interface that a button makes is written down by name.
#include <string>
#include <vector>

#include "game/enemies/Enemy.h"

namespace test {

class EnemyRecorder final : public game::Enemy {
    ENGINE_CLASS(EnemyRecorder, game::Enemy)
public:
    std::vector<std::string> calls;

    void enemy_timer_timestop_ob() override { calls.push_back("enemy_timer_timestop_ob"); }
    void enemy_timer_timestop_kv() override { calls.push_back("enemy_timer_timestop_kv"); }
    void enemy_timer_timestop_pf() override { calls.push_back("enemy_timer_timestop_pf"); }
    void kaboom_cv_enemy() override { calls.push_back("kaboom_cv_enemy"); }
    void ohlushenie_m1_enemy() override { calls.push_back("ohlushenie_m1_enemy"); }
    void cringe_pf_go() override { calls.push_back("cringe_pf_go"); }
};

}  // namespace test
