// The boss's moves: its evasions are teleports toward and past the player,
// its own teleport beside the player and long leap away, a short attack
// nudge; its keyed-move callbacks cancel its Zezid's attack, and the end of a
// stagger may start a counter-combo.
#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float kWallGap = 35;

const engine::ScenePath<engine::AnimationPlayer> kBossEffects{"YSorting/GeneralEffectAnimaionEnemy",
                                                              {scenes::kVarkonEnemyArena}};

// Chop damage is not counted here: the callbacks handle it apart, leaving the hurt boxes on and
// starting no counter-combo.
bool is_stagger(const std::string& name) {
    return name == move_name::kDamageDefault || name == move_name::kJumpEnemy ||
           name == move_name::kBigJumpEnemy;
}

// Where a move of `distance` along `sign` ends: 35 px short of the bound when
// the room to it is below `nearer`.
float reach(float from, float room, float distance, float nearer, float bound, float sign) {
    // With a right bound of 1000, a distance of 500 and nearer at 535, a start at 900 has only 100
    // px of room and ends at 965; a start at 400 has 600 and ends at 900.
    return room < nearer ? bound - sign * kWallGap : from + sign * distance;
}

}  // namespace

// For the boss's own kinds, false means refused and true means made, or put off until a knockback
// ends. TP_Player_Dash is handled before the dashed and attacked tests, so neither a dash nor a
// knockback holds it up.
bool VarkonEnemy::dash(const std::string& kind) {
    if (!g_ || !body_anim_) return false;
    General& g = *g_;
    const bool own = kind == dash_kind::kAttackDash || kind == dash_kind::kBackDash ||
                     kind == dash_kind::kUpDash || kind == "TP_Player_Dash" ||
                     kind == "BigBackDash";
    if (!own) return EnemyCore::dash(kind);
    if (g.enemy_block_all || !g.glush_enemy_timer.is_stopped() || passive_damage_running ||
        warning_activate || g.time_stop)
        return false;
    if (block_activate || g.time_erase) return false;
    // The lambda below reads dist_enemy_l and dist_enemy_r, which must match the position taken
    // next.
    refresh_bounds();
    const Vec2 p = global_position();
    const auto ahead = [&](float sign, float distance, float nearer) {
        const float room = sign > 0 ? dist_enemy_r.x : dist_enemy_l.x;
        const float bound = sign > 0 ? g.right_block_position.x : g.left_block_position.x;
        return Vec2{reach(p.x, room, distance, nearer, bound, sign), p.y};
    };
    if (kind == "TP_Player_Dash") {
        // He lands 50 px from the player on the side he came from: from x 300 with the player at
        // 500, he arrives at 450.
        teleport(p.x < g.player_pos.x ? g.player_pos - Vec2{50, 0} : g.player_pos + Vec2{50, 0},
                 0.1);
        return true;
    }
    if (dashed) return false;
    if (kind == "BigBackDash") {
        if (passive_damage_running) return false;
        const float away = p.x > g.player_pos.x ? 1.0f : -1.0f;
        // 535 is the 500 px leap plus the 35 px gap, so a full leap also ends at least 35 px from
        // the bound. If the keys cannot be written, no ghosts, sound or move have been started
        // yet.
        if (!write_keys(move_name::kBigDashEnemy, {p, ahead(away, 500, 535)})) return false;
        set_ghost_period(0.025 / g.enemy_time_scale);
        ghost_timer->start();
        play_sound("DashV2");
        play_move(move_name::kBigDashEnemy);
        return true;
    }
    if (attacked) {
        // As the core does: a dash asked during a knockback starts where it ends.
        dash_after_knockback(kind);
        return true;
    }
    return own_move(kind);
}

// The kind is taken by value because the coroutine can outlive the caller's string.
engine::Task<> VarkonEnemy::dash_after_knockback(std::string kind) {
    engine::AnimationPlayer* fa = fight_animations();
    if (fa && fa->is_playing()) co_await fa->animation_finished;
    // own_move measures the bounds afresh, as the knockback may have moved the boss since dash
    // measured them.
    own_move(kind);
}

bool VarkonEnemy::own_move(const std::string& kind) {
    const General& g = *g_;
    refresh_bounds();
    const Vec2 p = global_position();
    const float facing = direct_text == "Left" ? -1.0f : 1.0f;
    const auto ahead = [&](float sign, float distance, float nearer) {
        const float room = sign > 0 ? dist_enemy_r.x : dist_enemy_l.x;
        const float bound = sign > 0 ? g.right_block_position.x : g.left_block_position.x;
        return Vec2{reach(p.x, room, distance, nearer, bound, sign), p.y};
    };
    if (kind == dash_kind::kAttackDash) {
        if (!write_keys(move_name::kDashEnemy, {p, ahead(facing, 5, 40)})) return false;
        play_move(move_name::kDashEnemy);
    } else if (kind == dash_kind::kBackDash) {
        teleport(ahead(facing, 150, 175), 0.5);
    } else {
        // From dash, only kUpDash gets here. It goes vertically toward the player's row: from y
        // 300 with the player at 400 and 250 px of room below, it ends at 450, past the player.
        const bool down = p.y < g.player_pos.y;
        const float room = down ? dist_enemy_b.y : dist_enemy_t.y;
        const float bound = down ? g.bottom_enemy_block_positon.y : g.top_enemy_block_position.y;
        teleport({p.x, reach(p.y, room, 150, 175, bound, down ? 1.0f : -1.0f)}, 0.5);
    }
    return true;
}

void VarkonEnemy::teleport(Vec2 to, double freeze) {
    set_global_position(to);
    play_effect("KelvaneDash");
    dash_sound_->play();
    start_freeze(freeze);
}

void VarkonEnemy::play_effect(const char* name) {
    engine::AnimationPlayer* fx = tree() ? kBossEffects.in(*tree()) : nullptr;
    if (!fx) return;
    // Going through RESET and stop first lets the same effect start over when it is asked for
    // again while still playing.
    fx->play("RESET");
    fx->stop();
    fx->play(name);
}

void VarkonEnemy::cancel_zezid_attack() {
    const std::string now = stand_anim_->current_animation();
    bool cancelled = true;
    if (now.find("DefaultAttack") != std::string::npos) {
        stand_anim_->play("DefaultAttack_Back");
    } else if (now.find("BigAttack") != std::string::npos) {
        stand_anim_->play("BigAttack_Back");
    } else if (now.find("BarrageAttack") != std::string::npos) {
        barrage_activate = false;
        attack_timer_finish();
    } else {
        cancelled = false;
    }
    // With no Zezid attack under way, the cooldown, the combo and the chance stay as they are.
    if (!cancelled) return;
    kooldown_timer->start(1);
    combo_enabled = false;
    reset_chance();
    dostup_combo();
}

void VarkonEnemy::on_fight_animation_started(const std::string& name) {
    General& g = *g_;
    if (is_stagger(name) || name == move_name::kChopDamage) {
        combo_enabled = false;
        // core_upkeep switches the boxes back on unless attacked is set or a cutscene runs, so
        // they stay off only as long as one of those holds.
        if (name != move_name::kChopDamage) set_hurt_boxes(false);
        if (attack_act) {
            attack_timer_finish();
            dostup_combo();
        }
        cancel_zezid_attack();
        g.player_block_attack = false;
        dashed = false;
        barrage_activate = false;
        reset_chance();
    } else if (name == move_name::kDashEnemy) {
        set_hurt_boxes(true);
        cue_anim_->play("DefaultDamage");
        dashed = true;
    } else if (name == move_name::kBigDashEnemy) {
        dashed = true;
        body_anim_->play(look("Idle"));
    }
}

void VarkonEnemy::on_fight_animation_finished(const std::string& name) {
    if (is_stagger(name)) {
        set_hurt_boxes(true);
        stagger_end();
    } else if (name == move_name::kChopDamage) {
        dashed = false;
        attacked = false;
        g_->player_block_attack = false;
        dostup_combo();
    } else if (name == move_name::kDashEnemy || name == move_name::kBigDashEnemy) {
        dashed = false;
    }
}

engine::Task<> VarkonEnemy::stagger_end() {
    co_await engine::poll_while(*this,
                                [this] { return g_->barrage_activate || passive_damage_running; });
    dostup_combo();
    dashed = false;
    attacked = false;
    g_->player_block_attack = false;
    co_await counter_combo();
}

engine::Task<> VarkonEnemy::counter_combo() {
    co_await engine::wait(0.2);
    const General& g = *g_;
    const double r = random_.randf();
    const float dy = global_position().y - g.player_pos.y;
    // Each default hit adds 5 points to the chance: after 4 hits r must pass 0.8, about one in
    // five. The boss must also be more than 20 px above or below the player and within 80 px of
    // player_pos_start_erase. attacked is tested after the 0.2 s wait because a new blow may have
    // landed meanwhile.
    if (r > 1 - 0.05 * g.count_default_hit && (dy > 20 || dy < -20) &&
        distance_to(g.player_pos_start_erase) < 80 && !attacked) {
        dash("TP_Player_Dash");
        combo_run(random_.randi_range(3, 5), true);
    }
}

}  // namespace game
