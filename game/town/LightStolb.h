#pragma once
// A street lamp of the town: by day frame 1 and its light `Lighting` hidden,
// at sunset and night frame 0 and the light shown; every tick.
#include "engine/render/Sprite.h"

namespace game {

class LightStolb final : public engine::Sprite {
    ENGINE_CLASS(LightStolb, engine::Sprite)
public:
    static constexpr int kLitFrame = 0;
    static constexpr int kDayFrame = 1;

    void physics_process(double) override;
    void validate(std::vector<std::string>& errors) const override;
};

}  // namespace game
