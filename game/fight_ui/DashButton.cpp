/*
 * Sends a press to the player's on_dash_activate when no cooldown or blocking flag stands in the
 * way. The press starts no cooldown itself: the player calls kd_dash_start back by its registered
 * name, so a request that starts no dash costs nothing.
 */
#include "game/fight_ui/DashButton.h"

#include "engine/core/Names.h"
#include "game/fight_ui/Flags.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::MethodName kPlayerOnDashActivate{"on_dash_activate", {"GGPlayer"}};
}  // namespace

ENGINE_REGISTER(DashButton) {
    cls.method("kd_dash_start", &DashButton::kd_dash_start);
}

void DashButton::on_press() {
    const General* g = general();
    if (!g || cooldown_name() == "KD") return;
    if (none_of({g->attacked, g->blocked, g->player_attack_activate, g->dashed, g->player_block_all,
                 g->dialog_activate, g->is_invent_show, g->quest_panel_activate,
                 g->mini_game_activate, g->catscene_activated}))
        call_player(kPlayerOnDashActivate);
}

}  // namespace game
