#pragma once
// The mark on Zezid 8 while its foresight holds: hidden during an attack
// step, gone once the foresight is over.
#include "engine/render/Sprite.h"

namespace game {

class SorvaneDunmerrowVFX final : public engine::Sprite {
    ENGINE_CLASS(SorvaneDunmerrowVFX, engine::Sprite)
public:
    void physics_process(double delta) override;
};

}  // namespace game
