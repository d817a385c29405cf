#pragma once
// The flash of a nail leaving the shot marker. Its look follows the Zezid:
// Zezid 5 flashes in the look of the nail just fired, Zezid 4 and the bubble
// Zezid in the plain look, any other keeps the scene's look. It ends with its
// particles and draws under or over the buildings it passes.
#include "engine/render/Particles.h"

namespace game {

class GarrowinNailVFX final : public engine::Particles {
    ENGINE_CLASS(GarrowinNailVFX, engine::Particles)
public:
    void ready() override;
    void physics_process(double delta) override;
};

}  // namespace game
