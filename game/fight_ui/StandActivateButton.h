#pragma once
// The Zezid summon button: every press goes to the player, which summons or dismisses the Zezid.
#include "game/fight_ui/HudButton.h"

namespace game {

class StandActivateButton final : public HudButton {
    ENGINE_CLASS(StandActivateButton, HudButton)
protected:
    void on_press() override;
};

}  // namespace game
