#pragma once
// The talk button: every press goes to the player's talk entry, which decides what the spot the
// player stands at offers.
#include "game/fight_ui/HudButton.h"

namespace game {

class DialogButton final : public HudButton {
    ENGINE_CLASS(DialogButton, HudButton)
protected:
    void on_press() override;
};

}  // namespace game
