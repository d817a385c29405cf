#pragma once
// An after-image of the enemy's dash: it plays "Idle", or "IdleTimeErase"
// while time is erased, at the enemy's time scale; its animation frees it.
#include "engine/render/Sprite.h"

namespace game {

class DashGhostEffectEnemy final : public engine::Sprite {
    ENGINE_CLASS(DashGhostEffectEnemy, engine::Sprite)
public:
    void ready() override;
};

}  // namespace game
