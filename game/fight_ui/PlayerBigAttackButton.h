#pragma once
// The big attack button (`Right_Less/BigAttackTextureButton`): a press asks
// the player for the strong blow; the player starts the cooldown.
#include "game/fight_ui/FightButton.h"

namespace game {

class PlayerBigAttackButton final : public FightButton {
    ENGINE_CLASS(PlayerBigAttackButton, FightButton)
public:
    // Called back by the player for a big attack.
    void attack_kd_start() { play_cooldown("KD"); }

protected:
    void on_press() override;
};

}  // namespace game
