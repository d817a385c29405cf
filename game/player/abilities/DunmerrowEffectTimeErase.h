#pragma once
// The overlay that marks the start and the end of the time erase: its
// animated sprite is sized from the device's screen (so it covers a large
// screen too), plays once and the overlay frees itself.
#include "engine/math/Vec2.h"
#include "engine/render/CanvasLayer.h"

namespace game {

class DunmerrowEffectTimeErase final : public engine::CanvasLayer {
    ENGINE_CLASS(DunmerrowEffectTimeErase, engine::CanvasLayer)
public:
    // The scale of the sprite on a screen of this size.
    static engine::Vec2 sprite_scale(engine::Vec2 screen);

    void ready() override;
    void validate(std::vector<std::string>& errors) const override;
};

}  // namespace game
