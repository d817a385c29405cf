#pragma once
// The run button: running is always on in a scene whose HUD carries it (the
// walk outside arenas goes at `run_scale`); a press changes only its look.
// Its markers `Graphic/On` and `Graphic/Off` show the state.
#include "game/fight_ui/HudButton.h"

namespace game {

class RunButton final : public HudButton {
    ENGINE_CLASS(RunButton, HudButton)
public:
    void physics_process(double delta) override;
};

}  // namespace game
