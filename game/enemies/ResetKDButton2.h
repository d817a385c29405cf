#pragma once
// The training HUD's button that reloads the arena, so every cooldown starts
// idle again; the damage total stays. It does nothing while the Zezid panel
// is open or the player is frozen (a fade runs, say).
#include "game/fight_ui/HudButton.h"

namespace game {

class ResetKDButton2 final : public HudButton {
    ENGINE_CLASS(ResetKDButton2, HudButton)
protected:
    void on_press() override;
};

}  // namespace game
