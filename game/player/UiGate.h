#pragma once
// The player's gate of panels and cutscenes: an operation that obeys it does
// nothing while a dialog, the inventory, the quest list, a mini-game or a
// cutscene is open, or while the player is held.
#include "game/state/General.h"

namespace game {

inline bool player_gate_open(const General& g, bool with_mini_game = true) {
    return !g.dialog_activate && !g.is_invent_show && !g.quest_panel_activate &&
           !(with_mini_game && g.mini_game_activate) && !g.catscene_activated &&
           !g.player_block_all;
}

}  // namespace game
