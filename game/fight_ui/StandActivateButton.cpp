/*
 * Hands the press to the player's `on_stand_activate` with no gate of its own; any condition is
 * left to the player.
 */
#include "game/fight_ui/StandActivateButton.h"

#include "engine/core/Names.h"

namespace game {

namespace {
const engine::MethodName kPlayerOnStandActivate{"on_stand_activate", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(StandActivateButton) {}

void StandActivateButton::on_press() {
    call_player(kPlayerOnStandActivate);
}

}  // namespace game
