/*
 * Pairs names with pointers to members, so that one loop can set or compare a whole group on
 * whichever General is at hand. StateRaiser walks both flag tables to push the flags off their
 * declared values. The tables hold no expected values: those come from a default-constructed
 * General.
 */
#pragma once
// The members of General that a scene change returns to their declared
// values, as the game's rules list them, and neighbours it must leave alone.
#include "engine/core/TimerRef.h"
#include "game/state/General.h"

namespace test {

// The pointer is bound to no object: `g->*f.member` and `declared.*f.member` read the same flag
// from two different Generals.
struct FlagMember {
    const char* name;
    bool game::General::*member;
};

// The TimerRef reached this way may still be empty, so test it before using the timer behind it.
struct TimerMember {
    const char* name;
    engine::TimerRef game::General::*member;
};

using G = game::General;

// A flag added here is also raised by StateRaiser, with no change there.
inline constexpr FlagMember kResetFlags[] = {
    {"is_invent_show", &G::is_invent_show},
    {"dialog_activate", &G::dialog_activate},
    {"mini_game_activate", &G::mini_game_activate},
    {"qa_activate", &G::qa_activate},
    {"qa_text_activate", &G::qa_text_activate},
    {"catscene_activated", &G::catscene_activated},
    {"settings_activate", &G::settings_activate},
    {"podrobnosti_activate", &G::podrobnosti_activate},
    {"quest_panel_activate", &G::quest_panel_activate},
    {"stands_panel_activate", &G::stands_panel_activate},
    {"interface_disabled", &G::interface_disabled},
    {"attacked", &G::attacked},
    {"blocked", &G::blocked},
    {"dashed", &G::dashed},
    {"player_attack_activate", &G::player_attack_activate},
    {"barrage_activate", &G::barrage_activate},
    {"player_block_attack", &G::player_block_attack},
    {"dostup_combo", &G::dostup_combo},
    {"time_stop", &G::time_stop},
    {"time_erase", &G::time_erase},
    {"sorvane_enabled", &G::sorvane_enabled},
    {"enemy_time_stop", &G::enemy_time_stop},
    {"bubble_go_ostravel_start_activate", &G::bubble_go_ostravel_start_activate},
    {"is_bubble_ostravel_activate", &G::is_bubble_ostravel_activate},
    {"bomb_enemy_activated", &G::bomb_enemy_activated},
    {"grv_activated", &G::grv_activated},
    {"kd_end", &G::kd_end},
    {"metka_tree_enabled", &G::metka_tree_enabled},
    {"enemy_cutscene_activate", &G::enemy_cutscene_activate},
};

// StateRaiser inverts these as well, so a reset that reaches too far shows up as a flag back at
// its declared value.
inline constexpr FlagMember kKeptFlags[] = {
    {"simvol_enemy_activated", &G::simvol_enemy_activated},
    {"bubble_ost_stop", &G::bubble_ost_stop},
    {"stand_activated", &G::stand_activated},
    {"stand_activate_activated", &G::stand_activate_activated},
};

// StateRaiser also starts timer_spin and parirovanie, which are not in this list.
inline constexpr TimerMember kResetTimers[] = {
    {"timer", &G::timer},
    {"block_glush", &G::block_glush},
    {"tea_timer", &G::tea_timer},
    {"glush_enemy_timer", &G::glush_enemy_timer},
    {"nail_timer", &G::nail_timer},
    {"combo_enemy_timer", &G::combo_enemy_timer},
    {"combo_timer", &G::combo_timer},
};

}  // namespace test
