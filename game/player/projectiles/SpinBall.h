#pragma once
// The SPIN technique's ball. It waits out the time stops, flies out for 2 s
// (a tenth as fast while time is erased), waits while time is erased, then
// comes back to the player. Its enemy sensor carries the damage group; the
// ball ends at its first touch of the enemy or when it is back at the player.
#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"

namespace engine {
class Area;
class AnimatedSprite;
}  // namespace engine

namespace game {

class General;

class SpinBall final : public engine::KinematicBody {
    ENGINE_CLASS(SpinBall, engine::KinematicBody)
public:
    engine::Vec2 velocity;

    static constexpr double kSpeed = 20000;
    static constexpr double kOutward = 2.0;
    static constexpr float kPlayerChest = 25;
    static constexpr double kEndAtPlayer = 0.05;

    bool coming_back() const { return back_; }

    void ready() override;
    void physics_process(double delta) override;

private:
    bool time_stopped() const;
    engine::Task<> fly();
    engine::Task<> end_at_player();

    General* g_ = nullptr;
    engine::Area* player_sensor_ = nullptr;
    engine::AnimatedSprite* look_ = nullptr;
    bool out_ = false;
    bool back_ = false;
    bool ending_ = false;
};

}  // namespace game
