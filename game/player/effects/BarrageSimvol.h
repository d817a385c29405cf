#pragma once
// A floating symbol: the blue ones the enemy's seal release scatters (type 4)
// and the purple ones beside Zezid 2 while the foresight is on (type 5). It
// takes its look and tint from its type; its animation floats it and ends it.
#include "engine/render/Sprite.h"

namespace game {

class BarrageSimvol final : public engine::Sprite {
    ENGINE_CLASS(BarrageSimvol, engine::Sprite)
public:
    int64_t type = 4;

    static constexpr float kForesightTilt = 15;

    void ready() override;
};

}  // namespace game
