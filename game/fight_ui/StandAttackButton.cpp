/*
 * Splits the attack between the press, which asks the player for a blow, and `tick`, which watches
 * the blow count in `General` and starts the cooldown. `ready` completes the circle by returning
 * the animation player to `kIdle` after either cooldown.
 */
#include "game/fight_ui/StandAttackButton.h"

#include "engine/core/Names.h"
#include "game/fight_ui/AttackGate.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::MethodName kPlayerOnAttackActivate{"on_attack_activate", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(StandAttackButton) {}

void StandAttackButton::ready() {
    FightButton::ready();
    if (auto* player = cooldown())
        player->animation_finished.connect(this, [player](const engine::VariantList& args) {
            const std::string& name = args.empty() ? std::string() : args[0].as_string();
            if (name == "KD_3AttackCount" || name == "KD_MundrelAct1") player->play(kIdle);
        });
}

void StandAttackButton::on_press() {
    const General* g = general();
    if (g && cooldown_idle() && attack_gate_open(*g)) call_player(kPlayerOnAttackActivate);
}

void StandAttackButton::tick(General& g) {
    // Counts up to 4 stop here; the fifth blow goes on.
    if (g.default_attack_count < kBlowsBeforeCooldown) return;
    // Counted blows restart the cooldown even while one plays.
    if (auto* player = cooldown()) {
        // Stopping first lets `play` begin from the start even when the same animation is already
        // running.
        player->stop();
        player->play(zezid_facts(g.stand_number).echo_shots ? "KD_MundrelAct1" : "KD_3AttackCount");
    }
    // Cleared even without an animation player; otherwise this branch would run again on each
    // tick.
    g.default_attack_count = 0;
}

}  // namespace game
