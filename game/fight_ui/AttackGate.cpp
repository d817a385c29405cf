/*
 * Opens only when dostup_combo is set and all seven blocking flags are clear; a single raised flag
 * refuses the blow.
 */
#include "game/fight_ui/AttackGate.h"

#include "game/fight_ui/Flags.h"
#include "game/state/General.h"

namespace game {

bool attack_gate_open(const General& g) {
    return g.dostup_combo &&
           none_of({g.attacked, g.dashed, g.player_block_all, g.player_block_attack,
                    g.stands_panel_activate, g.stand_activate_activated, g.barrage_activate});
}

}  // namespace game
