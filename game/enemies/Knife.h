#pragma once
// A knife thrown by an enemy. It flies along `velocity` unless time is
// stopped (a tenth as fast while time is erased), deals no damage itself (the
// player's hurt box reports its touch to the enemy), vanishes at the first
// touch of the player's hurt box, and frees itself 5 s after it left the
// screen once no time stop holds. A ring knife of the boss's time stop hits
// with its "KnifeBigCount" area, an ordinary one with its "Knife" area.
#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"

namespace engine {
class Area;
class AudioStreamPlayer;
class CollisionShape;
class Sprite;
}  // namespace engine

namespace game {

class General;

class Knife final : public engine::KinematicBody {
    ENGINE_CLASS(Knife, engine::KinematicBody)
public:
    engine::Vec2 velocity;
    double speed = 70000;
    bool is_big_count = false;

    void ready() override;
    void physics_process(double delta) override;

private:
    void on_area_entered(engine::Node* area);
    engine::Task<> hit_player();
    engine::Task<> leave_after_screen();

    General* g_ = nullptr;
    engine::Area* normal_area_ = nullptr;
    engine::Area* ring_area_ = nullptr;
    engine::AudioStreamPlayer* hit_sound_ = nullptr;
    engine::Sprite* sprite_ = nullptr;
    bool spent_ = false;
};

}  // namespace game
