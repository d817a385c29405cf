#pragma once
// One fist of the boss's barrage: it flies a few pixels past the Zezid and
// stands, hits the player's hurt box once, and is freed when its punch
// animation ends, so a three-second barrage leaves no fists behind.
#include "game/player/projectiles/FlyingFist.h"

namespace engine {
class Area;
}  // namespace engine

namespace game {

class General;

class BarrageArmEnemy final : public FlyingFist {
    ENGINE_CLASS(BarrageArmEnemy, FlyingFist)
public:
    int64_t is_up = 0;

    void ready() override;
    void physics_process(double delta) override;

private:
    void on_area_entered(engine::Node* area);

    General* g_ = nullptr;
    engine::Area* hit_area_ = nullptr;
    int ticks_ = 0;
    bool spent_ = false;
};

}  // namespace game
