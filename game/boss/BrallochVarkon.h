#pragma once
// The steam roller of the boss's raged time stop: it falls from far above the
// player through whatever stands in the way, lands once on the player's feet,
// hides the player until time resumes and then blows up twenty times.
#include "engine/core/Task.h"
#include "engine/physics/KinematicBody.h"

namespace engine {
class AnimationPlayer;
class Area;
class Particles;
}  // namespace engine

namespace game {

class General;

class BrallochVarkon final : public engine::KinematicBody {
    ENGINE_CLASS(BrallochVarkon, engine::KinematicBody)
public:
    engine::Vec2 velocity{0, 1};
    double speed = 200000;

    void ready() override;
    void physics_process(double delta) override;

    // The offsets of the twenty explosions from where the roller landed.
    static engine::Vec2 explosion_offset(int k);

private:
    engine::Task<> land();
    void on_dust(engine::Node* area);

    General* g_ = nullptr;
    engine::Area* hit_area_ = nullptr;
    bool landed_ = false;
};

}  // namespace game
