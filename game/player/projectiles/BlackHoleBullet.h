#pragma once
// Zezid 5's black hole: a nail that falls for 0.2 s, opens into a hole, and
// from 0.8 s homes on the enemy's feet, which it hurts from 0.3 s on. Its
// times run on during a time stop; only its motion and its end wait.
#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"

namespace engine {
class CollisionShape;
class Sprite;
}  // namespace engine

namespace game {

class General;

class BlackHoleBullet final : public engine::KinematicBody {
    ENGINE_CLASS(BlackHoleBullet, engine::KinematicBody)
public:
    static constexpr double kFallSpeed = 20000;
    static constexpr double kHomingSpeed = 10000;
    static constexpr double kOpens = 0.2;
    static constexpr double kLive = 0.3;
    static constexpr double kHomes = 0.8;

    bool is_hole() const { return hole_; }

    void ready() override;
    void physics_process(double delta) override;

private:
    bool time_stopped() const;
    void play_sound(const char* name);
    engine::Task<> life();
    engine::Task<> end_at_feet();

    General* g_ = nullptr;
    engine::Sprite* look_ = nullptr;
    engine::CollisionShape* hit_shape_ = nullptr;
    double speed_ = kFallSpeed;
    bool hole_ = false;
    bool homing_ = false;
    bool ending_ = false;
};

}  // namespace game
