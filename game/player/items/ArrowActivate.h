#pragma once
// The burst over the player's head while an arrow is used: it plays the held
// item's animation, and when that ends it empties the hand (even with arrows
// left in the stack), ends the arrow's cutscene and goes.
#include "engine/core/ClassBuilder.h"
#include "engine/render/Particles.h"

namespace game {

class General;

class ArrowActivate final : public engine::Particles {
    ENGINE_CLASS(ArrowActivate, engine::Particles)
public:
    static constexpr float kAbovePlayer = 60.0f;
    static constexpr int kZ = 3;

    void ready() override;
    void physics_process(double) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void follow_player();
    void on_idle_end(const std::string& name);

    General* g_ = nullptr;
    std::string playing_;
};

}  // namespace game
