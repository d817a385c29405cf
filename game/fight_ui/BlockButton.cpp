/*
 * Polls the held button each tick and asks the player to block once the gate opens. A running
 * block_glush first puts up "KD", which closes that gate.
 */
#include "game/fight_ui/BlockButton.h"

#include "engine/core/Names.h"
#include "game/fight_ui/Flags.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::MethodName kPlayerBlock{"block", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(BlockButton) {}

void BlockButton::tick(General& g) {
    // The name check keeps "KD" from being restarted on every tick while block_glush runs.
    if (!g.block_glush.is_stopped() && cooldown_name() != "KD") play_cooldown("KD");
    const bool gate =
        cooldown_name() != "KD" &&
        none_of({g.attacked, g.blocked, g.player_attack_activate, g.dashed, g.player_block_all});
    if (is_pressed() && !g.blocked && gate) call_player(kPlayerBlock);
}

}  // namespace game
