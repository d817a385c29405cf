#pragma once
// Zezid 11's homing bomb: a second after it is set down it walks to the
// enemy's feet; each touch there makes a blast half a second later, then it
// rests 3 s before it walks on, and after its third blast it is gone. It
// calls out now and then. The time powers hold it still; a touch during a
// time stop only re-arms it once time runs again. While it lives, the
// bomb's button stays off (`grv_activated`).
#include <cstdint>
#include <string_view>

#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"

namespace engine {
class AnimatedSprite;
class AudioStreamPlayer;
class CollisionShape;
class Node2D;
}  // namespace engine

namespace game {

class General;

class GRV final : public engine::KinematicBody {
    ENGINE_CLASS(GRV, engine::KinematicBody)
public:
    double speed = 10000;

    static constexpr double kArmDelay = 1.0;
    static constexpr double kBlastDelay = 0.5;
    static constexpr double kRest = 3.0;
    static constexpr int kMostBlasts = 3;
    static constexpr float kBlastScale = 0.3f;
    static constexpr float kBlastSpeed = 0.5f;
    static constexpr int kBlastOrder = 3;

    // The walk's look for a unit direction towards the enemy.
    static std::string_view heading(engine::Vec2 d);

    bool moving() const { return moving_; }
    int blasts() const { return blasts_; }

    void ready() override;
    void physics_process(double delta) override;

private:
    bool time_stopped() const;
    bool held() const;
    void set_hit_shape(bool on);
    void on_feet_touched(engine::Node* area);
    engine::Task<> arm();
    engine::Task<> blast_and_rest();
    engine::Task<> spawn_blast();
    engine::Task<> re_arm_after_time_stop();
    engine::Task<> voice();

    General* g_ = nullptr;
    engine::AnimatedSprite* texture_ = nullptr;
    engine::CollisionShape* body_shape_ = nullptr;
    engine::CollisionShape* hit_shape_ = nullptr;
    engine::AudioStreamPlayer* run_sound_ = nullptr;
    engine::Node2D* kaboom_spawn_ = nullptr;
    bool moving_ = false;
    int blasts_ = 0;
};

}  // namespace game
