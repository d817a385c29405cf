#pragma once
// A HUD button of the test arena that only records the cooldown calls the
// player makes.
#include <string>
#include <vector>

#include "engine/render/Node2D.h"

namespace test {

class StubButton final : public engine::Node2D {
    ENGINE_CLASS(StubButton, engine::Node2D)
public:
    std::vector<std::string> calls;
    void kd_dash_start() { calls.push_back("kd_dash_start"); }
    void attack_kd_start() { calls.push_back("attack_kd_start"); }
};

}  // namespace test
