#pragma once
// A burst of confetti over the win screen: its emitters start as it enters
// and it frees itself two seconds later.
#include "engine/core/Task.h"
#include "engine/render/CanvasLayer.h"

namespace game {

class WinParticlesFull final : public engine::CanvasLayer {
    ENGINE_CLASS(WinParticlesFull, engine::CanvasLayer)
public:
    void ready() override;

private:
    engine::Task<> free_later();
};

}  // namespace game
