#pragma once
// The dash button (`Right_Less/TouchScreenButton`): a press asks the player to
// dash; the player starts the cooldown once the dash has begun.
#include "game/fight_ui/FightButton.h"

namespace game {

class DashButton final : public FightButton {
    ENGINE_CLASS(DashButton, FightButton)
public:
    // Called back by the player when a dash has started.
    void kd_dash_start() { play_cooldown("KD"); }

protected:
    void on_press() override;
};

}  // namespace game
