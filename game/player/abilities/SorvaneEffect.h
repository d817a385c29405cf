#pragma once
// The foresight overlay over the scene: it fades in as foresight begins and
// out once foresight is over (used up by a dodge or run out), then frees
// itself. Zezid 8 and Zezid 2 each have their own pair of animations.
#include "engine/render/CanvasLayer.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class SorvaneEffect final : public engine::CanvasLayer {
    ENGINE_CLASS(SorvaneEffect, engine::CanvasLayer)
public:
    void ready() override;
    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    engine::AnimationPlayer* anim_ = nullptr;
    bool dunmerrow_ = false;
};

}  // namespace game
