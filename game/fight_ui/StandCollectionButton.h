#pragma once
// The Zezid collection button: leaves for the collection screen and remembers
// where the player stood, so that the town map puts the player back there. It
// belongs on the town map's HUD only: pressed in an arena it would make the
// town put the player at arena coordinates.
#include "game/fight_ui/HudButton.h"

namespace game {

class StandCollectionButton final : public HudButton {
    ENGINE_CLASS(StandCollectionButton, HudButton)
public:
protected:
    void on_press() override;
};

}  // namespace game
