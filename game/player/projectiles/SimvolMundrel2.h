#pragma once
// Zezid 12's sound symbol (type 1 fire, 2 ice, 3 wind). Its start animation
// carries it towards the enemy, no farther than the enemy stands when that is
// close; there it lies, untouched by the time powers, until the enemy's feet
// touch it. It carries its type's damage group and ends with its type's sound.
#include <cstdint>

#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

namespace engine {
class AnimationPlayer;
}  // namespace engine

namespace game {

class General;

class SimvolMundrel2 final : public engine::Node2D {
    ENGINE_CLASS(SimvolMundrel2, engine::Node2D)
public:
    int64_t type = 1;

    // Closer than this, the start animation stops at the enemy.
    static constexpr float kNear = 100;
    static constexpr float kVeryNear = 80;
    static constexpr float kBeyond = 30;

    void ready() override;

private:
    void aim_start(const General& g, engine::AnimationPlayer& moves, const std::string& start,
                   bool left);
    engine::Task<> touched();

    bool touched_ = false;
};

}  // namespace game
