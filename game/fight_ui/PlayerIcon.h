#pragma once
// The player's marker on a small map: the player's position scaled down to
// the map's size, as the marker's position within its parent.
#include "engine/render/Sprite.h"
#include "game/state/GeneralRef.h"

namespace game {

class PlayerIcon final : public engine::Sprite {
    ENGINE_CLASS(PlayerIcon, engine::Sprite)
public:
    static constexpr engine::Vec2 kMapScale{0.108f, 0.093f};

    void physics_process(double delta) override;

private:
    GeneralRef general_;
};

}  // namespace game
