#pragma once
// The HUD canvas variant of the fight arenas' HUD: it hides every group during the boss's scenes
// and shows them again, all but the menu grid, after the rage.
#include "game/fight_ui/UserInterface.h"

namespace game {

class GUI final : public UserInterface {
    ENGINE_CLASS(GUI, UserInterface)
public:
    GUI();
};

}  // namespace game
