#pragma once
// The training HUD's button that sets the dummy's damage total back to 0.
#include "game/fight_ui/HudButton.h"

namespace game {

class ResetDamageTrenButton final : public HudButton {
    ENGINE_CLASS(ResetDamageTrenButton, HudButton)
protected:
    void on_press() override;
};

}  // namespace game
