// The enemy's attack steps, its attack box, its blows on the player with the
// player's keyed knockback, and its own knockback when it is hit.
#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "game/enemies/EnemyCore.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

namespace {

// Turns an attack number into a keyed dash, a thrown knife or a finisher with a warning, and turns
// a touch of the attack box into damage and knockback on the player. attack() and the box are
// linked through attack_id: the number is stored before the dash starts, and the later touch reads
// it to choose the blow. Both knockbacks refresh the bounds, write a start and an end key into an
// arena animation, then play it. The knife and the finisher run on across waits, so what held when
// they began may have changed when they resume.
constexpr float kWallGap = 35;

const engine::MethodName kEnemyEmptyAttack{"enemy_empty_attack", {"GGPlayer"}};
const engine::ScenePath<engine::Node> kHud{"GUI", scenes::kArenas};

}  // namespace

// The freeze counts only for kinds whose policy asks for it; the other conditions hold for all.
// attack_act is what refuses a new attack during the second that knife_throw keeps it set.
bool EnemyCore::attack_gate_open() const {
    const General& g = *g_;
    if (policy_->attack_gate_tests_freeze && g.enemy_block_all) return false;
    return g.glush_enemy_timer.is_stopped() && !passive_damage_running && !attacked &&
           !g.time_stop && !attack_act;
}

// The blow range is tested first, so a policy with last_blow_id 3 sends 1 to 3 to the dash and
// leaves 4 for the knife. A number that fits no branch does nothing.
void EnemyCore::attack(int64_t kind) {
    if (!g_ || !body_anim_ || !attack_gate_open()) return;
    if (kind >= 1 && kind <= policy_->last_blow_id) {
        attack_id = kind;
        dash(std::string(dash_kind::kAttackDash));
    } else if (kind == 4 && policy_->throws_knives) {
        knife_throw();
    } else if (kind == 5) {
        finisher();
    }
}

engine::Task<> EnemyCore::knife_throw() {
    attack_act = true;
    attack_id = 4;
    const engine::Vec2 direction{direct_text == "Left" ? -1.0f : 1.0f, 0};
    // The direction is captured by value and set before the knife enters the scene. Any
    // direct_text other than "Left" throws to the right.
    spawn(effect_scene::kKnife, parent(), knife_marker_->global_position(), 1,
          [direction](engine::Node& knife) { knife.set("velocity", direction); });
    co_await engine::wait(1.0);
    attack_act = false;
}

engine::Task<> EnemyCore::finisher() {
    // While this is set, free_to_be_moved refuses the hop, pull and throw for kinds whose policy
    // needs a free enemy.
    warning_activate = true;
    if (engine::Node* pl = player())
        spawn(effect_scene::kWarningAggresiveAttack, pl, std::nullopt, 0,
              [w = g_->player_warning_position](engine::Node& sign) { sign.set("position", w); });
    co_await engine::wait(0.25);
    warning_activate = false;
    // A quarter second has passed since attack() tested its gate, so a hit or a time stop may have
    // come in between. Kinds with the recheck then skip the dash.
    if (!policy_->finisher_rechecks || finisher_free()) {
        attack_id = 5;
        dash(std::string(dash_kind::kAggresiveDash));
    }
    // Runs whether or not the dash was started, so the player's attack block is lifted about 0.5 s
    // after the finisher began in either case.
    co_await engine::wait(0.25);
    g_->player_block_attack = false;
    combo_enabled = false;
}

bool EnemyCore::finisher_free() const {
    const General& g = *g_;
    // The range is measured to player_pos_start_erase, not player_pos, and is strict: an offset of
    // (60, 80) is exactly 100 and fails.
    const Vec2 d = g.player_pos_start_erase - global_position();
    return !g.enemy_block_all && g.glush_enemy_timer.is_stopped() && !passive_damage_running &&
           !attacked && std::hypot(d.x, d.y) < 100 && !g.time_stop;
}

bool EnemyCore::blow_may_land(engine::Node* area) {
    if (!area || !g_ || !area->is_in_group("ItemBox")) return false;
    const General& g = *g_;
    // Tested before foresight, so a touch during a time stop, or while the enemy is being hit,
    // does not use the foresight up. Since this query can end foresight, call it once per touch.
    if (g.time_erase || g.time_stop || attacked) return false;
    if (g.sorvane_enabled) {
        sorvane_end();
        return false;
    }
    return true;
}

void EnemyCore::on_attack_box_entered(engine::Node* area) {
    if (!blow_may_land(area)) return;
    if (attack_id >= 1 && attack_id <= policy_->last_blow_id)
        player_damage(policy_->blow_amount, 65, false);
    else if (attack_id == 5)
        player_damage(policy_->finisher_amount, 200, true);
}

// Does not go through blow_may_land, so a knife already in flight still hurts while its thrower is
// being hit.
void EnemyCore::knife_player_attack() {
    if (!g_ || !policy_->knife_hurts) return;
    if (g_->time_erase || g_->time_stop) return;
    if (g_->sorvane_enabled)
        sorvane_end();
    else
        player_damage(whole(3), 65, false);
}

void EnemyCore::hold_player() {
    General& g = *g_;
    engine::Timer* hold = g.combo_enemy_timer.get();
    if (!hold) return;
    // One connection per timer: a scene change swaps in a fresh one.
    if (combo_enemy_connected_.get() != hold) {
        hold->timeout.connect(this, [this] { combo_enemy_end(); });
        combo_enemy_connected_ = hold->ref<engine::Timer>();
    }
    hold->one_shot = true;
    hold->start(0.65);
}

// A blocked blow of 7 costs 3 and still pushes the full distance. If it also breaks the block, as
// the finisher does, its 200 becomes 400.
void EnemyCore::player_damage(Amount amount, int64_t knockback, bool breaks) {
    if (!g_) return;
    General& g = *g_;
    hold_player();
    double lost = amount.value;
    int64_t distance = knockback;
    if (!g.blocked) {
        g.damage_effect("Default");
    } else {
        g.damage_effect("Blocked");
        lost = std::trunc(amount.value / 2);
        if (breaks) {
            restart_shared(g.block_glush, 5);
            g.blocked = false;
            if (tree()) spawn(effect_scene::kDiscActivateFullVFX, kHud.in(*tree()));
            distance *= 2;
        }
    }
    g.heart_points -= lost;
    g.damage_for_player_counts += lost;
    knock_player_back(distance);
}

// The push follows the enemy's facing and keeps the player's y. With no distance or no animation,
// the player gets enemy_empty_attack instead.
void EnemyCore::knock_player_back(int64_t distance) {
    General& g = *g_;
    refresh_bounds();
    const bool left = direct_text == "Left";
    const float d = float(distance);
    const float room = left ? dist_l.x : dist_r.x;
    const float bound = left ? g.left_block_position.x : g.right_block_position.x;
    const float sign = left ? -1.0f : 1.0f;
    const Vec2 from = g.player_pos;
    const Vec2 to{end_along(from.x, room, d, bound, sign), from.y};
    auto* pa = player_fight_animations();
    engine::Animation* a = pa ? pa->animation(move_name::kPlayerDamage) : nullptr;
    if (a && a->track_count() > 0 && a->track(0).key_count() >= 2) {
        a->track(0).set_key_value(0, from);
        a->track(0).set_key_value(1, to);
    }
    if (distance > 0 && a) {
        // Stopped first if still running, so a second blow plays from the keys just written.
        if (pa->current_animation() == move_name::kPlayerDamage) pa->stop();
        pa->play(move_name::kPlayerDamage);
    } else {
        kEnemyEmptyAttack(player());
    }
}

void EnemyCore::combo_enemy_end() {
    if (!g_) return;
    if (g_->heart_points > 0 || health > 0) g_->player_block_all = false;
}

void EnemyCore::on_player_animation(const std::string& name, bool started) {
    // The attack shape is off for the length of the knockback, so the sliding player cannot set
    // off another blow by touching it.
    if (name == move_name::kPlayerDamage) attack_shape_->disabled = started;
}

void EnemyCore::damaged_default_eneemy(int64_t distance) {
    if (!g_ || !body_anim_) return;
    const General& g = *g_;
    refresh_bounds();
    // These sides are compared in lower case, unlike direct_text; any value other than "right"
    // pushes to the left.
    const std::string& side =
        policy_->knockback_from_last_shot ? g.pre_bullet_direct : g.player_direct;
    const float sign = side == "right" ? 1.0f : -1.0f;
    const float room = sign > 0 ? dist_enemy_r.x : dist_enemy_l.x;
    const float bound = sign > 0 ? g.right_block_position.x : g.left_block_position.x;
    const Vec2 p = global_position();
    const Vec2 to{end_along(p.x, room, float(distance), bound, sign), p.y};
    if (write_keys(move_name::kDamageDefault, {p, to})) play_move(move_name::kDamageDefault);
}

}  // namespace game
