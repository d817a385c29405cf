#pragma once
// The joke Zezid's homing shot: it waits half a second, then heads for the
// enemy's feet and bursts there into a big blast. Its `type` picks the look
// and size (0 small, 1 big, 2 the rain's). The time powers hold it still, and
// a touch of the feet while it is held is lost.
#include <cstdint>

#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"

namespace engine {
class CollisionShape;
}  // namespace engine

namespace game {

class General;

class PLONKARA final : public engine::KinematicBody {
    ENGINE_CLASS(PLONKARA, engine::KinematicBody)
public:
    int64_t type = 0;
    double speed = 10000;

    static constexpr double kStartDelay = 0.5;
    static constexpr float kBlastScale = 0.5f;
    static constexpr float kBlastSpeed = 0.5f;
    static constexpr int kBlastOrder = 3;

    bool moving() const { return moving_; }

    void ready() override;
    void physics_process(double delta) override;

private:
    bool held() const;
    bool time_stopped() const;
    engine::Task<> start();
    void on_feet_touched(engine::Node* area);

    General* g_ = nullptr;
    engine::CollisionShape* hit_shape_ = nullptr;
    bool moving_ = false;
    bool burst_ = false;
};

}  // namespace game
