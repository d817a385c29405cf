/*
 * Walks one table of flags and one of timers, with three plain values set between them. Transition
 * applies it once per change, after the new scene's start-up.
 */
#include "game/state/TransitionResetSet.h"

#include "game/state/General.h"

namespace game {

namespace {

// A pointer to member names a field without an object, so the table can be constant and a field
// renamed in General stops the build here.
struct FlagReset {
    bool General::*member;
    bool value;
};

// Two entries return to true: dostup_combo and metka_tree_enabled. A flag missing here keeps its
// value; player_block_all and enemy_block_all are left out because Transition holds them until the
// fade-in has ended.
constexpr FlagReset kFlags[] = {
    // UI modes
    {&General::is_invent_show, false},
    {&General::dialog_activate, false},
    {&General::mini_game_activate, false},
    {&General::qa_activate, false},
    {&General::qa_text_activate, false},
    {&General::catscene_activated, false},
    {&General::settings_activate, false},
    {&General::podrobnosti_activate, false},
    {&General::quest_panel_activate, false},
    {&General::stands_panel_activate, false},
    {&General::interface_disabled, false},
    // player action state
    {&General::attacked, false},
    {&General::blocked, false},
    {&General::dashed, false},
    {&General::player_attack_activate, false},
    {&General::barrage_activate, false},
    {&General::player_block_attack, false},
    {&General::dostup_combo, true},
    // time powers
    {&General::time_stop, false},
    {&General::time_erase, false},
    {&General::sorvane_enabled, false},
    {&General::enemy_time_stop, false},
    // ability marks
    {&General::bubble_go_ostravel_start_activate, false},
    {&General::is_bubble_ostravel_activate, false},
    {&General::bomb_enemy_activated, false},
    {&General::grv_activated, false},
    {&General::kd_end, false},
    {&General::metka_tree_enabled, true},
    // enemy state
    {&General::enemy_cutscene_activate, false},
};

struct TimerReset {
    engine::TimerRef General::*member;
    const char* name;
};

// The compiler checks the member but not the text beside it, so the two must be kept in step by
// hand.
constexpr TimerReset kTimers[] = {
    {&General::timer, "timer"},
    {&General::block_glush, "block_glush"},
    {&General::tea_timer, "tea_timer"},
    {&General::glush_enemy_timer, "glush_enemy_timer"},
    {&General::nail_timer, "nail_timer"},
    {&General::combo_enemy_timer, "combo_enemy_timer"},
    {&General::combo_timer, "combo_timer"},
};

}  // namespace

void TransitionResetSet::apply(General& general) {
    for (const auto& f : kFlags) general.*f.member = f.value;
    general.enemy_time_scale = 1.0;
    general.enemy_current_status.clear();
    general.count_default_hit = 0;
    for (const auto& t : kTimers) general.renew_timer(general.*t.member, t.name);
}

}  // namespace game
