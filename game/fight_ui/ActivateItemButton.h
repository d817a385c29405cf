#pragma once
// The held-item button: every press goes to the player, which uses the item in hand.
#include "game/fight_ui/HudButton.h"

namespace game {

class ActivateItemButton final : public HudButton {
    ENGINE_CLASS(ActivateItemButton, HudButton)
protected:
    void on_press() override;
};

}  // namespace game
