#pragma once
// The HUD canvas variant of the training arena's HUD: like GUI, but its group LeftUp is what hides
// and it has no health bars.
#include "game/fight_ui/UserInterface.h"

namespace game {

class TrenirovkaUserInterface final : public UserInterface {
    ENGINE_CLASS(TrenirovkaUserInterface, UserInterface)
public:
    TrenirovkaUserInterface();
};

}  // namespace game
