/*
 * Passes a press on to the player's `on_attack_activate_big` when the attack gate is open and "KD"
 * is not the current cooldown. The press itself starts no cooldown: that waits for the call to
 * `attack_kd_start`.
 */
#include "game/fight_ui/PlayerBigAttackButton.h"

#include "engine/core/Names.h"
#include "game/fight_ui/AttackGate.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::MethodName kPlayerOnAttackActivateBig{"on_attack_activate_big", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(PlayerBigAttackButton) {
    cls.method("attack_kd_start", &PlayerBigAttackButton::attack_kd_start);
}

void PlayerBigAttackButton::on_press() {
    const General* g = general();
    if (g && cooldown_name() != "KD" && attack_gate_open(*g))
        call_player(kPlayerOnAttackActivateBig);
}

}  // namespace game
