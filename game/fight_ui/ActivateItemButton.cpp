#include "game/fight_ui/ActivateItemButton.h"

namespace game {

ENGINE_REGISTER(ActivateItemButton) {}

}  // namespace game
