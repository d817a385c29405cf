#pragma once
// Zooms the play camera out by 0.2 while the player runs. Its animations
// "RunStart", "RunEnd" and "RunIdle" drive the camera's zoom on track 0; their
// keys are written from camera_scale each time one starts. It must come after
// the play camera in the scene, so that its zoom wins over the camera's own
// while a run animation plays.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Task.h"
#include "game/state/GeneralRef.h"

namespace game {

class RunZoom final : public engine::AnimationPlayer {
    ENGINE_CLASS(RunZoom, engine::AnimationPlayer)
public:
    void ready() override;
    void physics_process(double delta) override;

private:
    void key(const char* name, engine::Vec2 from, engine::Vec2 to);
    engine::Task<> end_run();
    bool ending_ = false;
    GeneralRef general_;
};

}  // namespace game
