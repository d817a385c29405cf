#include "game/fight_ui/DialogButton.h"

namespace game {

ENGINE_REGISTER(DialogButton) {}

}  // namespace game
