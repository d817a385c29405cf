// The boss's decisions: the chance tables, the close-range combo run and the
// far-range choice between a knife and its own time stop.
#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

// Since k = 0 also gives the last entry, that entry is drawn twice as often as its place suggests.
// {3, 4} gives 4 for k = 0 and 2, so two times in three. {1, 1, 1, 1, 1, 5} gives 5 two times in
// seven.
int64_t VarkonEnemy::pick(const std::vector<int64_t>& table, int64_t k) {
    if (table.empty()) return 0;
    const int64_t at = k - 1;
    return at < 0 ? table.back() : table[size_t(at)];
}

int64_t VarkonEnemy::draw(const std::vector<int64_t>& table) {
    return pick(table, random_.randi_range(0, int64_t(table.size())));
}

void VarkonEnemy::decide() {
    // Close range ends the decision even when no combo can start. Between 80 and 100 away neither
    // range holds, and the boss just walks.
    if (close_range()) {
        const General& g = *g_;
        if (!combo_enabled && !warning_activate && !g.enemy_block_all && combo_dostup)
            combo_run(random_.randi_range(3, 5), false);
        return;
    }
    if (far_range()) far_roll();
}

bool VarkonEnemy::close_range() const {
    const General& g = *g_;
    const float dy = global_position().y - g.player_pos_start_erase.y;
    return distance_to(g.player_pos_start_erase) < 80 && dy > -30 && dy < 30 &&
           kooldown_timer->is_stopped() && activate_angry && !g.is_invent_show && !block_activate &&
           !dashed && !attacked && g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped();
}

bool VarkonEnemy::far_range() const {
    const General& g = *g_;
    return distance_to(g.player_pos_start_erase) > 100 && timer_knifes->is_stopped() &&
           attack_kd->is_stopped() && activate_angry && !g.is_invent_show && !block_activate &&
           !dashed && g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped() &&
           !barrage_activate;
}

// Takes the rolls as arguments and draws nothing itself. With all free, r below 0.7 throws a
// knife, 0.7 to 0.8 pauses and above 0.8 stops time. For r = 0.9 and r2 = 0.75 the result is 9,
// but 6 in rage or near a wall.
int64_t VarkonEnemy::far_choice(double r, double r2, bool knife_free, bool time_stop_free,
                                bool near_wall) const {
    if (r > 0 && r < 0.7 && knife_free) return 2;
    if (r > 0.8 && r < 1 && time_stop_free) {
        if (near_wall) return 6;
        if (rage_mode) return r2 > 0.8 ? 8 : 6;
        return r2 > 0.7 ? 9 : 6;
    }
    return 0;
}

void VarkonEnemy::far_roll() {
    General& g = *g_;
    if (warning_activate) return;
    const double r = random_.randf();
    const float dy = global_position().y - g.player_pos_start_erase.y;
    const bool knife_free =
        dy > -20 && dy < 20 && !time_stop && !g.time_stop && !attack_act && combo_dostup;
    const bool time_stop_free = time_stop_timer->is_stopped() && !time_stop && !g.time_stop;
    const bool near_wall = dist_enemy_l.x < 535 || dist_enemy_r.x < 535;
    // The second roll is drawn only when a time stop far from the walls is chosen.
    const bool second =
        r > 0.8 && r < 1 && time_stop_free && !near_wall && !(r > 0 && r < 0.7 && knife_free);
    const double r2 = second ? random_.randf() : 0;
    const int64_t choice = far_choice(r, r2, knife_free, time_stop_free, near_wall);
    if (choice == 2) {
        body_anim_->play(look("Idle"));
        attack(2);
        // The timer starts even if attack() refused the knife, so a refused throw also costs three
        // seconds.
        timer_knifes->start(3);
    } else if (choice != 0) {
        time_stop_timer->start(33);
        body_anim_->play(look("Idle"));
        attack(choice);
    } else {
        attack_kd->start(3);
    }
}

bool VarkonEnemy::step_test(bool counter) const {
    const General& g = *g_;
    if (distance_to(g.player_pos_start_erase) >= 80 || attacked) return false;
    // A counter goes on through cooldown, block and warning; distance and being hit are what end
    // it.
    if (counter) return true;
    return kooldown_timer->is_stopped() && !block_activate && !warning_activate &&
           g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped() && !g.enemy_block_all;
}

engine::Task<> VarkonEnemy::combo_run(int64_t length, bool counter) {
    General& g = *g_;
    g.player_block_attack = true;
    // Keeps decide() from starting a second run while this one waits between steps.
    combo_enabled = true;
    bool broken = false;
    for (int64_t s = 0; s < length; ++s) {
        if (!step_test(counter)) {
            reset_chance();
            broken = true;
            break;
        }
        body_anim_->play(look("Idle"));
        int64_t id = 1;
        if (s == 0) {
            id = draw(attack_starter_chance);
        } else {
            id = draw(attack_array_chance);
            if (id == 5) {
                auto five = std::find(attack_array_chance.begin(), attack_array_chance.end(), 5);
                // Taken out so that the barrage is not drawn again in this run, unless a hit
                // resets the table meanwhile.
                if (five != attack_array_chance.end()) attack_array_chance.erase(five);
            }
        }
        attack(id);
        engine::AnimationPlayer* pa = player_fight_animations();
        // These waits run in order: the player's damage animation, then the attack's hold on
        // combo_dostup, then the barrage. For a refused attack they may all pass at once.
        co_await engine::poll_while(
            *this, [pa] { return pa && pa->current_animation() == move_name::kPlayerDamage; });
        co_await engine::poll_while(*this, [this] { return !combo_dostup; });
        co_await engine::poll_while(*this, [this] { return barrage_activate; });
    }
    if (!broken) {
        const double e = random_.randf();
        const double lets_go = g.blocked ? 0.5 : 0.7;
        if (e <= lets_go) g.player_block_attack = false;
        co_await engine::wait(0.2);
        // The same roll is tested again because the block may have changed in the 0.2 seconds.
        // With e = 0.6 an unblocked player is freed, but raising a block in that time still brings
        // attack 3 or 4.
        if (e > (g.blocked ? 0.5 : 0.7)) attack(draw(end_attack_array_chance));
    } else {
        g.player_block_attack = false;
        barrage_activate = false;
        dostup_combo();
        reset_chance();
    }
    // The cooldown is running before combo_enabled falls, so decide() cannot start another run at
    // once. If player_block_attack is still up, physics_process() lowers it.
    kooldown_timer->start(counter && rage_mode ? 1 : 2);
    combo_enabled = false;
    reset_chance();
}

}  // namespace game
