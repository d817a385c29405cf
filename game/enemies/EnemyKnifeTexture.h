#pragma once
// The knife's picture: it points the way the enemy faced when it threw.
#include "engine/render/Sprite.h"

namespace game {

class EnemyKnifeTexture final : public engine::Sprite {
    ENGINE_CLASS(EnemyKnifeTexture, engine::Sprite)
public:
    void ready() override;
};

}  // namespace game
