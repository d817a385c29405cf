#include "game/fight_ui/StandActivateButton.h"

namespace game {

ENGINE_REGISTER(StandActivateButton) {}

}  // namespace game
