#pragma once
// The police station: its night layer is shown at sunset and night, when the
// building also shows its night frame if its sheet has one; frame 0 by day.
#include "engine/render/Sprite.h"

namespace game {

class Police final : public engine::Sprite {
    ENGINE_CLASS(Police, engine::Sprite)
public:
    void physics_process(double) override;
    void validate(std::vector<std::string>& errors) const override;
};

}  // namespace game
