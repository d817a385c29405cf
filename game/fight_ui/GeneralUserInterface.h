#pragma once
// The HUD canvas variant of the town map's HUD: it never hides anything, lets the hairband and the
// hot dog be equipped too, and offers the tree mini-game only until five leaf games are won.
#include "game/fight_ui/UserInterface.h"

namespace game {

class GeneralUserInterface final : public UserInterface {
    ENGINE_CLASS(GeneralUserInterface, UserInterface)
public:
    GeneralUserInterface();
};

}  // namespace game
