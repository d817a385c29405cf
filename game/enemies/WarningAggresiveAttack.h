#pragma once
// The sign over the player that announces an enemy's finisher; it goes after 2 s.
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"

namespace game {

class WarningAggresiveAttack final : public engine::Sprite {
    ENGINE_CLASS(WarningAggresiveAttack, engine::Sprite)
public:
    void ready() override;

private:
    engine::Task<> leave();
};

}  // namespace game
