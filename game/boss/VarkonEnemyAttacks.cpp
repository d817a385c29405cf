// The boss's attacks 1 to 5, its Zezid's chain of swings, the attack box and
// the knives and fists that reach the player, its answers to the player's
// coming blows and shots, and its own rule for the damage its blows do.
#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/render/Node2D.h"
#include "game/boss/BossNames.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

namespace {

const engine::ScenePath<engine::Node> kHud{"GUI", {scenes::kVarkonEnemyArena}};

bool has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

// A sound that is not found as an audio player under Sounds/ is skipped without a word.
void VarkonEnemy::play_sound(const char* name) {
    if (auto* s = node_cast<engine::AudioStreamPlayer>(get_node(std::string("Sounds/") + name)))
        s->play();
}

// A refused attack returns silently, so callers cannot tell it from a started one. The longer
// attacks go on after this returns, and combo_run() follows them through combo_dostup and
// barrage_activate. An id with no case, such as the 0 drawn from an empty table, does nothing.
void VarkonEnemy::attack(int64_t id) {
    if (!g_ || !body_anim_) return;
    const General& g = *g_;
    if (g.enemy_block_all || !g.glush_enemy_timer.is_stopped() || passive_damage_running ||
        attacked || g.time_stop || !combo_dostup || g.time_erase || g.enemy_cutscene_activate)
        return;
    switch (id) {
        case 1:
            end_barrage();
            attack_id = 1;
            if (!g.enemy_time_stop) dash(std::string(dash_kind::kAttackDash));
            stand_attack_anim("DefaultAttack");
            break;
        case 2:
            knife_throw();
            break;
        case 3:
        case 4:
            warned_blow(id);
            break;
        case 5:
            barrage_run();
            break;
        case 6:
        case 8:
        case 9:
            time_stop_attack(id);
            break;
        default:
            break;
    }
}

// Attacks 1, 3 and 4 call this first, so that a barrage still running does not go on firing fists
// under the new blow.
void VarkonEnemy::end_barrage() {
    if (barrage_activate && has(stand_anim_->current_animation(), "BarrageAttack")) {
        barrage_activate = false;
        attack_timer_finish();
    }
}

void VarkonEnemy::warn(std::string_view scene) {
    // While this is up, tick_head() raises player_block_attack on each tick, so the player cannot
    // be freed before the blow.
    warning_activate = true;
    if (engine::Node* pl = player())
        spawn(scene, pl, std::nullopt, 0,
              [w = g_->player_warning_position](engine::Node& sign) { sign.set("position", w); });
}

engine::Task<> VarkonEnemy::knife_throw() {
    // The start has to come before attack_act is raised, because it first closes any open attack
    // and would clear the flag. An open attack also keeps turn() from changing the facing during
    // the wait below.
    attack_timer_start(1);
    attack_act = true;
    attack_id = 2;
    body_anim_->play(look("Knife"));
    play_sound("VarkonBigAttac");
    co_await engine::wait(0.25);
    const Vec2 direction{direct_text == "Left" ? -1.0f : 1.0f, 0};
    spawn(effect_scene::kKnife, parent(), knife_marker_->global_position(), 1,
          [direction](engine::Node& knife) { knife.set("velocity", direction); });
}

engine::Task<> VarkonEnemy::warned_blow(int64_t id) {
    // The warning stands for a quarter of a second before the blow. attack_id changes after it, so
    // a touch during the warning still counts for the earlier attack.
    end_barrage();
    warn(effect_scene::kWarningAggresiveAttack);
    co_await engine::wait(0.25);
    warning_activate = false;
    // Only the body blow needs a timer. Attack 3 is a Zezid swing, and its _Back animation closes
    // it.
    if (id == 4) attack_timer_start(0.95);
    attack_id = id;
    if (!g_->enemy_time_stop) dash(std::string(dash_kind::kAttackDash));
    if (id == 3) {
        stand_attack_anim("BigAttack");
        play_sound("VarkonBiggestAttack");
    } else {
        body_anim_->play(rage_mode ? "Carapka" : "ZnakAttack");
        play_sound(rage_mode ? "VarkonCarapka" : "VarkonZnak");
    }
    co_await engine::wait(id == 3 ? 0.25 : 0.95);
    g_->player_block_attack = false;
}

engine::Task<> VarkonEnemy::barrage_run() {
    attack_id = 5;
    body_anim_->play(look("Idle"));
    if (!g_->enemy_time_stop) dash(std::string(dash_kind::kAttackDash));
    stand_attack_anim("BarrageAttack");
    barrage_activate = true;
    play_sound("VarkonBarrage");
    // The wait is a whole 1, 2 or 3 seconds, during which tick_head() sends the fists. Lowering
    // the flag is all that is done here; the next tick plays the return.
    co_await engine::wait(double(random_.randi_range(1, 3)));
    barrage_activate = false;
}

void VarkonEnemy::stand_attack_anim(const std::string& kind) {
    chain_after(kind);
}

// The kind is taken by value because it is used after a wait, when the caller's string may be
// gone. A swing in progress goes straight to the new _Mid: BigAttack during DefaultAttack_Up plays
// BigAttack_Mid. During DefaultAttack_Back it waits and then plays BigAttack_Up.
engine::Task<> VarkonEnemy::chain_after(std::string kind) {
    const std::string now = stand_anim_->current_animation();
    if (has(now, "_Up") || has(now, "_Mid")) {
        stand_anim_->stop();
        stand_anim_->play(kind + "_Mid");
    } else {
        // Without the is_playing() test a stopped player would be waited on for a signal that does
        // not come.
        if (!has(now, "Idle") && stand_anim_->is_playing())
            co_await stand_anim_->animation_finished;
        stand_anim_->play(kind + "_Up");
    }
    // Set after the wait, since the end of a _Back animation closes the attack in
    // on_stand_finished() and would undo an earlier attack_act.
    combo_dostup = false;
    attack_act = true;
}

// Drives the swing from part to part. The barrage goes _Up, _Mid, _Back; the other two go to _Back
// from either part, as their _Mid is the entry for a chained swing. The attack stays open until
// _Back ends.
void VarkonEnemy::on_stand_finished(const std::string& name) {
    if (has(name, "_Up") || has(name, "_Mid")) {
        if (has(name, "DefaultAttack"))
            stand_anim_->play("DefaultAttack_Back");
        else if (has(name, "BigAttack"))
            stand_anim_->play("BigAttack_Back");
        else if (name == "BarrageAttack_Up")
            stand_anim_->play("BarrageAttack_Mid");
        else if (name == "BarrageAttack_Mid")
            stand_anim_->play("BarrageAttack_Back");
    } else if (has(name, "_Back")) {
        stand_anim_->play("Idle");
        attack_timer_finish();
    }
}

void VarkonEnemy::attack_timer_start(double seconds) {
    // Drops what is left of an earlier window, so the new one lasts its full time. The flag itself
    // is raised by tick_head() once it sees the timer running.
    attack_timer_finish();
    attack_activate_timer->start(seconds);
}

void VarkonEnemy::attack_timer_finish() {
    attack_act = false;
    attack_activate_timer->stop();
}

void VarkonEnemy::on_attack_box_entered(engine::Node* area) {
    if (!blow_may_land(area)) return;
    // Attack 7 skips this test, so its push without damage lands in cutscenes too. Attacks 2 and 5
    // have no branch: the knife and the fists reach the player through their own methods.
    const bool open = !g_->enemy_cutscene_activate;
    if (attack_id == 1 && open) {
        player_damage(real(1.5), 7, false);
    } else if (attack_id == 3 && open) {
        player_damage(whole(3), 150, true);
    } else if (attack_id == 4 && open) {
        player_damage(whole(5), 200, true);
        if (rage_mode) rage_bleed();
    } else if (attack_id == 7) {
        player_damage(whole(0), 200, true);
    }
}

// Takes 5 x 0.3 = 1.5 hearts over a second and a half. It goes past player_loss(), so the loss is
// neither divided nor added to damage_for_player_counts.
engine::Task<> VarkonEnemy::rage_bleed() {
    for (int i = 0; i < 5; ++i) {
        co_await engine::wait(0.3);
        g_->heart_points -= 0.3;
        g_->damage_effect("Default");
    }
}

void VarkonEnemy::knife_player_attack() {
    if (!g_ || g_->time_erase || g_->time_stop) return;
    // With sorvane_enabled set, the knife ends that state instead of hurting the player.
    if (g_->sorvane_enabled)
        sorvane_end();
    else if (!g_->enemy_cutscene_activate)
        player_damage(whole(3), 65, false);
}

void VarkonEnemy::knife_player_attack_big() {
    if (!g_ || g_->time_erase || g_->time_stop) return;
    if (g_->sorvane_enabled)
        sorvane_end();
    else if (!g_->enemy_cutscene_activate)
        player_damage(real(0.25), 0, true);
}

void VarkonEnemy::barrage_arm_player_attack() {
    if (g_) player_damage(real(0.2), 0, false);
}

void VarkonEnemy::barrage_arm_spawn() {
    auto* sprite = zezid_;
    // Start points are scattered around the Zezid, while the stop point is fixed 15 to the side it
    // faces. At (400, 200) facing left, a fist starts at x 390 to 410 and y 180 to 225 and gets
    // (385, 200).
    const Vec2 at = sprite->global_position() +
                    Vec2{float(random_.randi_range(-10, 10)), float(random_.randi_range(-20, 25))};
    const bool left = g_->enemy_direct == "Left";
    const Vec2 stop = sprite->global_position() + Vec2{left ? -15.0f : 15.0f, 0};
    spawn(boss_scene::kBarrageArmEnemy, parent(), at, 0,
          [stop](engine::Node& fist) { fist.set("start_position", stop); });
}

bool VarkonEnemy::answer_gate() const {
    if (!g_ || !body_anim_) return false;
    const General& g = *g_;
    return !g.enemy_block_all && !g.time_erase && !g.time_stop &&
           g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped() &&
           !passive_damage_running;
}

void VarkonEnemy::pre_attack() {
    if (!answer_gate()) return;
    const General& g = *g_;
    // Drawn before the range tests, so a call that passes the gate uses up one number even when no
    // answer follows. With seeded draws, moving it would change later choices.
    const double r = random_.randf();
    const float dy = g.player_pos.y - global_position().y;
    if (distance_to(g.player_pos) >= 80 || !(dy > -40 && dy < 40) || warning_activate) return;
    if (block_activate || dashed || g.player_scale == double(scale().x)) return;
    // Normally 20% block, 10% back dash and 10% up dash; in rage 30%, 20% and 20%. The rest of the
    // roll gives no answer.
    const double block = rage_mode ? 0.3 : 0.2;
    const double back = rage_mode ? 0.8 : 0.9;
    const double up_from = rage_mode ? 0.4 : 0.5;
    if (r < block)
        block_for_a_while();
    else if (r > back && r < 1)
        dash(std::string(dash_kind::kBackDash));
    else if (r > up_from && r < 0.6)
        dash(std::string(dash_kind::kUpDash));
}

void VarkonEnemy::pre_bullet() {
    if (!answer_gate()) return;
    const General& g = *g_;
    const double r = random_.randf();
    const float dy = g.player_pos.y - global_position().y;
    if (!(dy > -40 && dy < 40) || warning_activate || block_activate || dashed) return;
    // A shot is answered at any distance and facing: 10% block, or 20% in rage, and the next 20%
    // up dash.
    const double block = rage_mode ? 0.2 : 0.1;
    if (r < block)
        block_for_a_while();
    else if (r < block + 0.2)
        dash(std::string(dash_kind::kUpDash));
}

// A block changes the effect shown, not the amount passed on. A breaking blow against a block ends
// it and doubles the push, so 150 becomes 300; without a block it counts as an ordinary blow.
void VarkonEnemy::player_damage(Amount amount, int64_t knockback, bool breaks) {
    if (!g_) return;
    General& g = *g_;
    hold_player();
    int64_t distance = knockback;
    bool broke = false;
    if (!g.blocked) {
        g.damage_effect("Default");
    } else {
        g.damage_effect("Blocked");
        if (breaks) {
            g.blocked = false;
            if (tree()) spawn(effect_scene::kDiscActivateFullVFX, kHud.in(*tree()));
            distance *= 2;
            broke = true;
        }
    }
    if (g.enemy_time_stop) distance = 0;
    knock_player_back(distance);
    player_loss(amount.value, amount.whole, broke);
}

// The loss waits out the boss's own time stop and is divided by at least 2;
// the rage's boost enters the divisor, by whole division for whole amounts.
engine::Task<> VarkonEnemy::player_loss(double amount, bool whole_amount, bool breaks) {
    General& g = *g_;
    int64_t t = 0;
    if (g.enemy_time_stop) {
        // Noted before the wait, so a blow landed in the time stop is divided by 3 although the
        // stop is over when it is taken.
        t = 1;
        co_await engine::poll_while(*this, [this] { return g_->enemy_time_stop; });
    }
    double lost = 0;
    if (whole_amount) {
        const auto a = int64_t(amount);
        // A whole 5 costs 5 / 2 = 2 hearts, or 5 / 3 = 1 after a time stop. Below 100, a / 100 is
        // 0 and the boost drops out; a fractional 1.5 with a boost of 50 costs 1.5 / 2.75, about
        // 0.55.
        const int64_t divisor = (t + 2) + (a / 100) * int64_t(g.enemy_damage_boost);
        lost = double(a / divisor);
    } else {
        lost = amount / (double(t + 2) + (amount / 100) * g.enemy_damage_boost);
    }
    g.heart_points -= lost;
    g.damage_for_player_counts += lost;
    if (breaks) restart_shared(g.block_glush, 5);
}

void VarkonEnemy::hit_without_knockback() {
    combo_enabled = false;
    if (attack_act) {
        attack_timer_finish();
        dostup_combo();
    }
    // The kooldown_timer keeps close_range() from starting a new combo and makes step_test() fail
    // for one that is still running, unless it is a counter.
    const auto cooldown = [this] {
        kooldown_timer->start(1);
        combo_enabled = false;
        reset_chance();
        dostup_combo();
    };
    if (has(stand_anim_->current_animation(), "DefaultAttack")) {
        stand_anim_->play("DefaultAttack_Back");
        cooldown();
    }
    if (has(stand_anim_->current_animation(), "BigAttack")) {
        stand_anim_->play("BigAttack_Back");
        cooldown();
    }
    if (has(stand_anim_->current_animation(), "BarrageAttack")) {
        // No _Back is played here; tick_head() does that once it finds the flag down.
        if (barrage_activate) {
            barrage_activate = false;
            attack_timer_finish();
        }
        cooldown();
    }
    g_->player_block_attack = false;
    attack_timer_end->start(0.3);
}

void VarkonEnemy::series_cancels_attack() {
    // The pause of a second is given only when an attack was really open; the swing below is sent
    // back either way.
    if (attack_act) {
        attack_timer_finish();
        kooldown_timer->start(1);
        combo_enabled = false;
        reset_chance();
    }
    if (has(stand_anim_->current_animation(), "DefaultAttack"))
        stand_anim_->play("DefaultAttack_Back");
    if (has(stand_anim_->current_animation(), "BigAttack")) stand_anim_->play("BigAttack_Back");
    if (has(stand_anim_->current_animation(), "BarrageAttack") && barrage_activate) {
        barrage_activate = false;
        attack_timer_finish();
    }
    if (g_->player_block_attack) {
        g_->player_block_attack = false;
        dostup_combo();
    }
}

void VarkonEnemy::end_own_attack() {
    attack_timer_finish();
    dashed = false;
}

}  // namespace game
