#pragma once
// A nail of Zezid 6's barrage: counted as a barrage piece when it enters,
// flown by one of its three animations (scene data), and hitting the enemy's
// upper hurt box once.
#include "engine/render/Sprite.h"

namespace game {

class MundrelAct1Nails final : public engine::Sprite {
    ENGINE_CLASS(MundrelAct1Nails, engine::Sprite)
public:
    void ready() override;
};

}  // namespace game
