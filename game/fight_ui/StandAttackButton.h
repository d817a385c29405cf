#pragma once
// The normal attack button (`Right_Less/TextureButton3`). The player starts
// no cooldown on it: the button counts the player's blows and cools down
// itself at the fifth.
#include "game/fight_ui/FightButton.h"

namespace game {

class StandAttackButton final : public FightButton {
    ENGINE_CLASS(StandAttackButton, FightButton)
public:
    static constexpr int64_t kBlowsBeforeCooldown = 5;

    void ready() override;

protected:
    void on_press() override;
    void tick(General& g) override;
};

}  // namespace game
