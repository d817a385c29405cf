#pragma once
// The burst of a Zezid's summon, tinted by the Zezid's own animation. It
// shows a tenth of a second after it enters, and once it no longer emits it
// frees its parent: the summon effect it belongs to (or the warm-up layer).
#include "engine/core/Task.h"
#include "engine/render/Particles.h"

namespace game {

class StandEffect final : public engine::Particles {
    ENGINE_CLASS(StandEffect, engine::Particles)
public:
    static constexpr double kShowAfter = 0.1;

    void ready() override;
    void physics_process(double delta) override;

private:
    engine::Task<> show_later();
};

}  // namespace game
