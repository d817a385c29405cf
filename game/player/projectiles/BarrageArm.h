#pragma once
// One fist of the player's barrage: it flies from beside the Zezid past a stop
// point a little ahead and stands there, lands on the enemy's upper hurt box
// once, and is freed when its animation ends.
#include "game/player/projectiles/FlyingFist.h"

namespace engine {
class Area;
}  // namespace engine

namespace game {

class General;

class BarrageArm final : public FlyingFist {
    ENGINE_CLASS(BarrageArm, FlyingFist)
public:
    static constexpr double kStopTestEvery = 0.1;

    bool up() const { return up_; }
    bool landed() const { return landed_; }

    void ready() override;
    void physics_process(double delta) override;

private:
    void pick_look();
    void on_hit_area_entered(engine::Node* area);

    General* g_ = nullptr;
    engine::Area* hit_area_ = nullptr;
    double since_test_ = 0;
    bool up_ = false;
    bool landed_ = false;
};

}  // namespace game
