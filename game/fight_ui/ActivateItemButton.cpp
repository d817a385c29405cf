/*
 * Forwards a press by method name to the player's on_item_activate, with no gate of its own here.
 */
#include "game/fight_ui/ActivateItemButton.h"

#include "engine/core/Names.h"

namespace game {

namespace {
const engine::MethodName kPlayerOnItemActivate{"on_item_activate", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(ActivateItemButton) {}

void ActivateItemButton::on_press() {
    call_player(kPlayerOnItemActivate);
}

}  // namespace game
