/*
 * Writes a General out as plain text without changing it. Each overload of value() renders one
 * kind of member, and text() lets the compiler pick the overload from the member's declared type.
 * Lists go through a template that calls value() again for each element, so a list of lists needs
 * no code of its own. A member takes part only through its MEMBER line in text(), so a new member
 * stays out of the comparison until it gets one. The order of those lines is the order of the
 * output.
 */
#include "game/state/GeneralMembers.h"

#include <cstdio>
#include <vector>

#include "engine/core/Timer.h"
#include "game/state/General.h"

namespace game {

namespace {

// Reals with every digit, so a difference in the last bit shows.
std::string exact(double v) {
    // At 17 significant digits the longest result, with sign, point and a three-digit exponent, is
    // 24 characters, so 40 leaves room to spare.
    char buf[40];
    // 17 significant digits are enough to tell any two different doubles apart: 0.1 comes out as
    // 0.10000000000000001, and a value one bit away reads differently.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string value(bool v) {
    return v ? "true" : "false";
}
std::string value(int64_t v) {
    return std::to_string(v);
}
std::string value(double v) {
    return exact(v);
}
std::string value(const std::string& v) {
    // The quotes keep an empty string, or one that ends in spaces, visible in the output.
    return '"' + v + '"';
}
std::string value(engine::Vec2 v) {
    return "(" + exact(v.x) + ", " + exact(v.y) + ")";
}
std::string value(const engine::Variant& v) {
    return v.to_string();
}
std::string value(const engine::Dict& v) {
    // Wrapped in a Variant so that records print in the same form as any other Variant.
    return engine::Variant(v).to_string();
}
// A running timer shows its remaining time, so two runs that differ only in how far a timer has
// come still differ in the text. The null test comes first because the other calls need a timer.
std::string value(const engine::TimerRef& t) {
    if (!t) return "no timer";
    return t.is_stopped() ? "stopped" : "running, " + exact(t.time_left()) + " s left";
}
// The overloads for single values must stay above this template: argument-dependent lookup does
// not reach this namespace for built-in types or std::string, so one declared further down would
// not be found for them. The template does find itself, which is how nested lists print. An empty
// list gives "[]"; the numbers 4 and 7 give "[4, 7]".
template <class T>
std::string value(const std::vector<T>& list) {
    std::string s = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) s += ", ";
        // std::vector<bool> hands out a proxy object instead of a bool; T(...) turns it into a
        // real bool, so the bool overload is the one chosen.
        s += value(T(list[i]));
    }
    return s + "]";
}

}  // namespace

std::string GeneralMembers::text(const General& g) {
    std::string out;
    // Each member's name is spelt once, by the member itself.
#define MEMBER(m) out += std::string(#m) + " = " + value(g.m) + "\n"
    // The macro uses its argument twice, as text for the label and as the member access. Renaming
    // a member in General therefore stops the build here until the line follows, and a label can't
    // go stale.
    MEMBER(current_scene_name);
    MEMBER(enabled_to_check_current_scene);
    MEMBER(last_scene);
    MEMBER(is_saves_load);
    MEMBER(null_check_counter);
    MEMBER(achivments_check_timer);
    MEMBER(money);
    MEMBER(sell_money);
    MEMBER(hp_max);
    MEMBER(truly_hp_max);
    MEMBER(heart_points);
    MEMBER(level_points);
    MEMBER(expirience_points);
    // Completing quest 4 takes 2000 from this number and adds it to money, so the two lines change
    // together.
    MEMBER(fennick_money_quest);
    MEMBER(dolbreckd_dialog_start);
    MEMBER(is_money_loosed);
    MEMBER(money_indicator_cratco);
    MEMBER(stand_number);
    MEMBER(stand_index);
    MEMBER(stand_direction_set);
    MEMBER(techic_number);
    MEMBER(techic_index);
    MEMBER(techic_all);
    MEMBER(stand_select);
    MEMBER(stand_slots);
    // A list of lists: the default that loading gives prints as "[[], [], []]".
    MEMBER(stand_select_slots);
    MEMBER(count_slots);
    MEMBER(current_price_slot);
    MEMBER(stand_collection_player);
    MEMBER(stand_collection_all);
    MEMBER(vfx_stand_random);
    MEMBER(items_inventory);
    MEMBER(equip_inventory);
    MEMBER(item_in_arm);
    MEMBER(items_all_shop);
    MEMBER(items_shop);
    MEMBER(cafe_shop);
    MEMBER(selected_item_id_shop);
    MEMBER(type_current_shop);
    MEMBER(check_array_invnet);
    MEMBER(item_name);
    MEMBER(rechek_buff_stats);
    MEMBER(item_arm_message_activate);
    // The records print in list order, so the same quests taken in another order count as a
    // difference.
    MEMBER(quests);
    MEMBER(complete_quests);
    MEMBER(signal_deleted_for_rechek);
    MEMBER(signal_animation);
    MEMBER(quest_animation_play);
    MEMBER(quest_will_complete);
    MEMBER(id_for_check);
    MEMBER(pizza_8_yes);
    MEMBER(mini_true_game_complete);
    MEMBER(mini_game_first_number);
    MEMBER(mini_game_second_number);
    MEMBER(signal_reset_spin_bar_lesson);
    MEMBER(tree_gold_mini_game_completed);
    MEMBER(gold_listya_count);
    MEMBER(hollan_dialog_complete);
    MEMBER(varkon_kill);
    MEMBER(tamsel_quest_enabled);
    MEMBER(acvivements);
    // A std::vector<bool>, the case the conversion in the list template is there for.
    MEMBER(completed_acvivements);
    MEMBER(avivements_message);
    MEMBER(avivements_message_activate);
    MEMBER(already_have_100k_dollars);
    MEMBER(all_kills);
    MEMBER(all_deaths);
    MEMBER(all_complete_quest);
    MEMBER(time_stop_count);
    MEMBER(all_wins);
    MEMBER(menu_timer);
    MEMBER(collision_npc);
    MEMBER(text_dialog);
    MEMBER(answer_1);
    MEMBER(answer_2);
    MEMBER(answer_3);
    MEMBER(answer_4);
    MEMBER(answer_5);
    MEMBER(npc_name);
    MEMBER(npc_eng_name);
    MEMBER(dialog_create_signal);
    MEMBER(dialog_destroy_signal);
    MEMBER(dialog_recheck);
    MEMBER(text_get_animated);
    MEMBER(enabled_to_answer_dialog);
    MEMBER(text_speed);
    MEMBER(qa_text);
    MEMBER(enemy_collision_name);
    MEMBER(enemy_collision_stats);
    MEMBER(signal_create_fight_panel);
    MEMBER(reward_panel_activate);
    MEMBER(is_invent_show);
    MEMBER(dialog_activate);
    MEMBER(quest_panel_activate);
    MEMBER(podrobnosti_activate);
    MEMBER(mini_game_activate);
    MEMBER(catscene_activated);
    MEMBER(player_block_all);
    MEMBER(settings_activate);
    MEMBER(qa_activate);
    MEMBER(qa_text_activate);
    MEMBER(stands_panel_activate);
    MEMBER(interface_disabled);
    MEMBER(panel_help_tutor_enabled);
    MEMBER(attacked);
    MEMBER(blocked);
    MEMBER(dashed);
    MEMBER(player_attack_activate);
    MEMBER(dostup_combo);
    MEMBER(barrage_activate);
    MEMBER(player_block_attack);
    MEMBER(stand_activated);
    MEMBER(stand_activate_activated);
    MEMBER(default_attack_count);
    MEMBER(max_default_attack_count);
    MEMBER(count_attacks);
    MEMBER(run_activate);
    MEMBER(run_scale);
    MEMBER(direct);
    MEMBER(player_direct);
    MEMBER(pre_bullet_direct);
    MEMBER(player_pos);
    MEMBER(velocity_player);
    MEMBER(player_pos_save);
    MEMBER(player_pos_start_erase);
    MEMBER(player_scale);
    MEMBER(player_warning_position);
    MEMBER(stand_pos);
    MEMBER(cam_pos_player);
    MEMBER(player_current_frame);
    MEMBER(player_on_ysort_area);
    MEMBER(player_navigation_pos_rt);
    MEMBER(player_navigation_pos_lt);
    MEMBER(player_navigation_pos_rb);
    MEMBER(player_navigation_pos_lb);
    MEMBER(time_stop);
    MEMBER(time_erase);
    MEMBER(sorvane_enabled);
    MEMBER(enemy_time_scale);
    MEMBER(enemy_time_stop);
    MEMBER(kd_end);
    MEMBER(metka_tree_enabled);
    MEMBER(bubble_go_ostravel_start_activate);
    MEMBER(is_bubble_ostravel_activate);
    MEMBER(bubble_ost_stop);
    MEMBER(bomb_enemy_activated);
    MEMBER(simvol_enemy_activated);
    MEMBER(grv_activated);
    MEMBER(coin_cv_kd_enabled);
    MEMBER(arm_barrage_count);
    MEMBER(nail_count);
    MEMBER(enemy_position);
    MEMBER(enemy_direct);
    MEMBER(enemy_health);
    MEMBER(enemy_block_all);
    MEMBER(enemy_current_status);
    MEMBER(enemy_panel_status);
    MEMBER(enemy_list);
    MEMBER(count_default_hit);
    MEMBER(enemy_cutscene_activate);
    MEMBER(rage_mod_white_screen_activate);
    MEMBER(death_mode_cutscene_start);
    MEMBER(enemy_damage_boost);
    MEMBER(enemy_speed_boost);
    MEMBER(damage_text);
    MEMBER(speed_boost);
    MEMBER(regen_boost);
    MEMBER(damage_boost);
    MEMBER(lucky_boost);
    MEMBER(health_boost);
    MEMBER(popadania);
    MEMBER(damage_for_player_counts);
    MEMBER(damage_for_enemy_counts);
    MEMBER(fight_timer);
    MEMBER(all_damage_tren);
    MEMBER(left_block_position);
    MEMBER(right_block_position);
    MEMBER(top_block_position);
    MEMBER(bottom_block_positon);
    MEMBER(top_enemy_block_position);
    MEMBER(bottom_enemy_block_positon);
    MEMBER(time);
    MEMBER(day_night_animation_second);
    MEMBER(tree_mini_game_collision);
    MEMBER(general_map_enabled);
    MEMBER(camera_speed);
    // A vector prints as a pair, so the default scale reads "(1, 1)".
    MEMBER(camera_scale);
    MEMBER(fps_show_enabled);
    MEMBER(vsync_enabled);
    MEMBER(music_enabled);
    MEMBER(sfx_enabled);
    // A real without a fraction prints without a point: -10.0 reads "-10".
    MEMBER(db_music);
    MEMBER(db_sfx);
    MEMBER(general_codes);
    MEMBER(activate_codes);
    MEMBER(current_emai);
    MEMBER(last_email);
    MEMBER(non_interner_mode);
    MEMBER(tutorial_array);
    MEMBER(tutorial_text);
    MEMBER(tutorial_id);
    MEMBER(thanks_array);
    MEMBER(thanks_copy_array);
    MEMBER(thanks_id_start);
    MEMBER(text_message);
    MEMBER(message_activate);
    MEMBER(block_damage);
    MEMBER(timer);
    MEMBER(nail_timer);
    MEMBER(timer_spin);
    MEMBER(block_glush);
    MEMBER(tea_timer);
    MEMBER(combo_timer);
    MEMBER(combo_enemy_timer);
    MEMBER(glush_enemy_timer);
    MEMBER(parirovanie);
#undef MEMBER
    return out;
}

}  // namespace game
