#pragma once
// The training HUD's label of the dummy's damage total, refreshed every tick.
#include "engine/render/Label.h"

namespace game {

class General;

class DamageTrenirovka final : public engine::Label {
    ENGINE_CLASS(DamageTrenirovka, engine::Label)
public:
    void ready() override;
    void physics_process(double delta) override;

private:
    const General* g_ = nullptr;
};

}  // namespace game
