#pragma once
// A canvas layer that warms up the particle effects: when it enters a scene
// it makes one instance of each, invisible and emitting once, so their first
// real use costs no loading in the middle of a fight.
#include <array>

#include "engine/core/SceneId.h"
#include "engine/render/CanvasLayer.h"

namespace game {

class PreloadParticlesScript final : public engine::CanvasLayer {
    ENGINE_CLASS(PreloadParticlesScript, engine::CanvasLayer)
public:
    static const std::array<engine::SceneId, 8>& warmed_up();

    void ready() override;
};

}  // namespace game
