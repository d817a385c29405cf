/*
 * Forwards a press by method name to the player's on_dialog_activate, with no gate of its own
 * here.
 */
#include "game/fight_ui/DialogButton.h"

#include "engine/core/Names.h"

namespace game {

namespace {
const engine::MethodName kPlayerOnDialogActivate{"on_dialog_activate", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(DialogButton) {}

void DialogButton::on_press() {
    call_player(kPlayerOnDialogActivate);
}

}  // namespace game
