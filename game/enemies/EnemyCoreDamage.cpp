// The damage arithmetic: the wait while time is stopped, the whole-number
// halving, losses and their counters, the series and the burn, the statuses'
// ends and the damage numbers.
#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Timer.h"
#include "game/enemies/DecimalText.h"
#include "game/enemies/EnemyCore.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

// Carries each hit from its look to the health it costs, mostly in coroutines that their callers
// do not await. A hit first waits here in 0.1 s steps while time is stopped, and the answer
// whether it had to wait later divides the loss and keeps the enemy from being moved. The hop,
// pull and throw share one procedure, the chop starts a damage series, and every loss ends in
// land_loss. Hits can overlap across their waits, so flags such as block_activate and attacked are
// shared between them and are read or set again after waiting. The chop series and the burn also
// share one stop signal, which the first to see it clears.
engine::Task<bool> EnemyCore::wait_out_time_stop() {
    bool waited = false;
    while (g_->time_stopped()) {
        co_await engine::wait(0.1);
        waited = true;
    }
    co_return waited;
}

double EnemyCore::boost_part(Amount amount) const {
    // A percentage of the undivided amount: 20 with a boost of 10 gives 2.0.
    return policy_->damage_boost ? amount.value * g_->damage_boost / 100.0 : 0.0;
}

// Waiting and blocking add to one divisor rather than halving twice: 12 becomes 6 with one of them
// and 4 with both. The boost is added after the division, so a block does not reduce it.
double EnemyCore::loss(Amount amount, bool waited, bool blocked) const {
    return amount.divided_by(1 + int64_t(waited) + int64_t(blocked)) + boost_part(amount);
}

// Health is not clamped and can go below zero. The counted loss is separate because a series
// counts a different value from the one it takes; kinds without fight counters add the real loss
// to all_damage_tren and ignore the other two arguments.
void EnemyCore::land_loss(double lost, bool counts_hit, double counted_loss) {
    General& g = *g_;
    health -= lost;
    g.damage_text = "-" + decimal_text(lost);
    if (policy_->fight_counters) {
        g.damage_for_enemy_counts += counted_loss;
        if (counts_hit) g.popadania += 1;
    } else {
        g.all_damage_tren += lost;
    }
    damage_text_spawn();
}

void EnemyCore::start_hit_stun(double seconds) {
    // Without the timer the duration is ignored, and only the attacked flag marks the stun.
    if (!policy_->hit_stun_timer) {
        attacked = true;
        return;
    }
    // From the thirteenth counted hit on the formula gives nothing; the timer
    // then keeps the duration it last had.
    if (engine::Timer* t = g_->combo_timer.get()) {
        t->one_shot = true;
        t->start(seconds > 0 ? seconds : -1.0);
    }
}

void EnemyCore::end_time_erase() {
    g_->time_erase = false;
    g_->enemy_time_scale = 1.0;
}

void EnemyCore::play_body(std::string_view core_name) {
    body_anim_->play(hit_animation(core_name));
}

std::string EnemyCore::hit_animation(std::string_view core_name) const {
    return std::string(core_name);
}

// attacked stays set here, unlike in hit_without_move.
void EnemyCore::hit_without_knockback() {
    General& g = *g_;
    kooldown_timer->start(2);
    combo_enabled = false;
    attack_act = false;
    dashed = false;
    g.player_block_attack = false;
    attack_timer_end->start(0.3);
}

void EnemyCore::series_cancels_attack() {
    // The cooldown restarts only if an attack was cut short, but the player's attack block is
    // lifted either way.
    if (attack_act) {
        attack_act = false;
        kooldown_timer->start(1);
    }
    g_->player_block_attack = false;
}

engine::Task<> EnemyCore::default_damage(Amount amount, int64_t knockback, bool direction,
                                         bool breaks) {
    General& g = *g_;
    if (breaks && block_activate) block_activate = false;
    play_body(block_activate ? "HitBlock" : "Hit");
    // Set before the wait, so the enemy already counts as being hit while time is stopped.
    attacked = true;
    const bool waited = co_await wait_out_time_stop();
    // A count of 3 gives 0.7 s; a count of 10 leaves nothing, and start_hit_stun then passes -1.0.
    start_hit_stun(1.0 - 0.1 * g.count_default_hit);
    if (waited && direction) g.pre_bullet_direct = g.player_direct;
    const bool blocked = block_activate;
    // A blocked knockback is halved in whole numbers, 65 to 32. A hit that waited never pushes the
    // enemy, whatever its knockback.
    if (!waited && (knockback > 0 || policy_->knockback_at_zero))
        damaged_default_eneemy(knockback / (1 + int64_t(blocked)));
    else
        hit_without_knockback();
    end_time_erase();
    const double lost = loss(amount, waited, block_activate);
    land_loss(lost, true, lost);
}

engine::Task<> EnemyCore::jump_damage(Amount amount, bool direction) {
    return moving_damage(dash_kind::kJumpTreeDash, amount, direction);
}

engine::Task<> EnemyCore::garpun_damage(Amount amount, bool direction) {
    return moving_damage(dash_kind::kGarpun, amount, direction);
}

engine::Task<> EnemyCore::mundrel_jump_damage(Amount amount, bool direction) {
    return moving_damage(dash_kind::kMundrelUpDash, amount, direction);
}

bool EnemyCore::free_to_be_moved() const {
    if (!policy_->move_needs_free_enemy) return true;
    const General& g = *g_;
    return !g.enemy_block_all && g.glush_enemy_timer.is_stopped() && !passive_damage_running &&
           !warning_activate && !g.time_stop;
}

// The hop, the pull and the throw: one procedure, three keyed moves. All three
// break the block.
engine::Task<> EnemyCore::moving_damage(std::string_view kind, Amount amount, bool direction) {
    General& g = *g_;
    block_activate = false;
    play_body("Hit");
    const bool waited = co_await wait_out_time_stop();
    start_hit_stun(1.0);
    // Must come before the dash is tried: hit_without_move clears the flag when the move is
    // refused, and setting it afterwards would leave the enemy marked as hit.
    attacked = true;
    if (waited && direction) g.pre_bullet_direct = g.player_direct;
    // A move that does not start leaves nothing to end the hit, so the hit
    // ends here as for a hit that may not move the enemy.
    if (waited || !free_to_be_moved() || !dash(std::string(kind))) hit_without_move();
    end_time_erase();
    const double lost = loss(amount, waited, block_activate);
    land_loss(lost, true, lost);
}

void EnemyCore::hit_without_move() {
    attacked = false;
}

engine::Task<> EnemyCore::chop_damage() {
    General& g = *g_;
    if (policy_->chop_turns_first) povorot_reset();
    const bool waited = co_await wait_out_time_stop();
    start_hit_stun(5.0);
    end_time_erase();
    block_activate = false;
    // The value is halved here, 4 to 2, because the series makes its own wait and will normally
    // find time running again. It is not awaited, so the placement below does not wait for its
    // four steps.
    passive_damage(1.0, 4, whole(4 / (1 + int64_t(waited))), true);
    attacked = true;
    const Vec2 p = global_position();
    const Vec2 pl = g.player_pos;
    // On equal x the greater y decides the side. The enemy is put 55 px to its own side of the
    // player and 16 px less in y: with the player at (300, 200) and the enemy at (250, 200), the
    // key is (245, 184).
    const bool player_right = pl.x > p.x || (pl.x == p.x && pl.y > p.y);
    const Vec2 at = player_right ? pl - Vec2{55, 16} : pl + Vec2{55, -16};
    if (write_keys(move_name::kChopDamage, {at})) fight_animations()->play(move_name::kChopDamage);
    if (!policy_->chop_turns_first) povorot_reset();
    if (policy_->chop_freezes) start_freeze(5.0);
}

engine::Task<> EnemyCore::passive_damage(double interval, int64_t steps, Amount amount, bool chop) {
    General& g = *g_;
    const char* look = chop ? "ChopHit" : "Hit";
    start_hit_stun(double(steps) * interval);
    play_body(look);
    const bool waited = co_await wait_out_time_stop();
    block_activate = false;
    end_time_erase();
    passive_damage_running = true;
    dashed = false;
    combo_enabled = false;
    series_cancels_attack();
    for (int64_t i = 0; i < steps; ++i) {
        if (policy_->cutscene_ends_series && g.enemy_cutscene_activate) break;
        // Read only at the start of a step, so a stop can take up to one interval to act. Clearing
        // the flag keeps it from ending the next series too.
        if (signal_to_stop_passive_damage) {
            signal_to_stop_passive_damage = false;
            break;
        }
        passive_damage_running = true;
        punch_sound_->play();
        play_body(look);
        // Set again on every step, since another hit's hit_without_move can clear it during the
        // interval.
        attacked = true;
        // A step counts the unblocked value into the fight's damage.
        const double unblocked = amount.divided_by(1 + int64_t(waited)) + boost_part(amount);
        // With an amount of 4, no boost and a block raised again since the start, health loses 2
        // while the counter gains 4.
        land_loss(loss(amount, waited, block_activate), false, unblocked);
        co_await engine::wait(interval);
    }
    attacked = false;
    passive_damage_running = false;
}

// Unlike passive_damage, the burn sets neither attacked nor passive_damage_running and starts no
// stun, so its steps do not close the attack gate. Its losses take no boost.
engine::Task<> EnemyCore::fire_damage(double interval, int64_t steps, Amount amount) {
    const bool waited = co_await wait_out_time_stop();
    block_activate = false;
    end_time_erase();
    for (int64_t i = 0; i < steps; ++i) {
        if (signal_to_stop_passive_damage) {
            signal_to_stop_passive_damage = false;
            co_return;
        }
        punch_sound_->play();
        const double lost = amount.divided_by(1 + int64_t(waited) + int64_t(block_activate));
        land_loss(lost, false, lost);
        co_await engine::wait(interval);
    }
}

// Ends the status only; the steps of fire_damage stop by their count or by the stop signal.
void EnemyCore::fire_end_timer() {
    burn_timer_->stop();
    g_->remove_status(kStatusFire);
}

void EnemyCore::cold_end_timer() {
    cold_timer_->stop();
    g_->remove_status(kStatusCold);
    if (policy_->cold_end_resets_time_scale) g_->enemy_time_scale = 1.0;
}

engine::Task<> EnemyCore::damage_text_spawn() {
    co_await engine::wait(random_.randf_range(0.0, 0.2));
    // Marker and position are read after the delay, so the number appears where the enemy is by
    // then.
    if (!damage_marker_) co_return;
    spawn(effect_scene::kDamageTextForSpawn, parent(), damage_marker_->global_position(), 1);
}

}  // namespace game
