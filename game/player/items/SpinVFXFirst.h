#pragma once
// The burst of the passed steel-ball trial: it rises with the player while
// it emits, and its scene frees it when its particles are gone.
#include "engine/core/ClassBuilder.h"
#include "engine/render/Particles.h"

namespace game {

class SpinVFXFirst final : public engine::Particles {
    ENGINE_CLASS(SpinVFXFirst, engine::Particles)
public:
    static constexpr float kAbovePlayer = 60.0f;

    void physics_process(double) override;
};

}  // namespace game
