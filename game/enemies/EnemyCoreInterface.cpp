// The Enemy interface as the player and the ability buttons call it: the
// reactions to a coming blow or shot, the freezes, the bomb's detonation, the
// seal's release, the third time stop's blow and the foresight dodge; and the
// freeze, evasion and recovery timers the core shares.
#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "game/enemies/EnemyCore.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

namespace {

// The player's side of the foresight dodge.
const engine::MethodName kSorvaneDamage{"sorvane_damage", {"GGPlayer"}};
const engine::ScenePath<engine::AnimationPlayer> kScreenEffects{"YSorting/GeneralEffectAnimaion",
                                                                scenes::kArenas};

}  // namespace

// A true result also proves g_ and body_anim_ are set, which is why pre_attack and pre_bullet use
// g_ right after it without a test of their own.
bool EnemyCore::reaction_gate_open() const {
    if (!g_ || !body_anim_ || !policy_->reacts_to_warnings) return false;
    const General& g = *g_;
    return !g.enemy_block_all && !g.time_erase && !g.time_stop &&
           g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped() &&
           !passive_damage_running;
}

// One draw decides: below 0.2 blocks, 0.5 to 0.6 dashes up, above 0.9 dashes back, and the rest,
// about six draws in ten, does nothing. A draw of 0.55 dodges, 0.7 stands still.
void EnemyCore::pre_attack() {
    if (!reaction_gate_open()) return;
    const General& g = *g_;
    const double r = random_.randf();
    const Vec2 d = g.player_pos - global_position();
    // Both limits must hold: a player 60 px aside and 45 px lower is only 75 px away, yet fails
    // the 40 px height band.
    if (std::hypot(d.x, d.y) >= 100 || !(d.y > -40 && d.y < 40) || warning_activate) return;
    // Equal horizontal scales mean no reaction; an enemy at -1 and a player at 1 go on to the
    // draw.
    if (block_activate || dashed || g.player_scale == double(scale().x)) return;
    if (r < 0.2)
        block_for_a_while();
    else if (r > 0.9)
        dash(std::string(dash_kind::kBackDash));
    else if (r > 0.5 && r < 0.6)
        dash(std::string(dash_kind::kUpDash));
}

// Only the height difference counts here, so a shot is answered from any horizontal distance. A
// draw of 0.1 blocks, 0.25 dashes up, 0.3 and above does nothing.
void EnemyCore::pre_bullet() {
    if (!reaction_gate_open()) return;
    const General& g = *g_;
    const double r = random_.randf();
    const float dy = g.player_pos.y - global_position().y;
    if (!(dy > -40 && dy < 40) || warning_activate || block_activate || dashed) return;
    if (r < 0.2)
        block_for_a_while();
    else if (r < 0.3)
        dash(std::string(dash_kind::kUpDash));
}

// While block_activate is up, dash, pre_attack and pre_bullet all refuse, so they start neither a
// dodge nor a second block.
engine::Task<> EnemyCore::block_for_a_while() {
    block_activate = true;
    co_await engine::wait(random_.randf_range(1.0, 3.0));
    // A hit still being taken when the time runs out prolongs the block until attacked falls.
    co_await engine::poll_while(*this, [this] { return attacked; });
    block_activate = false;
}

void EnemyCore::chop_end() {
    if (body_anim_) play_body("ChopHitWithoutArm");
}

void EnemyCore::enemy_timer_start() {
    start_freeze(1);
}
void EnemyCore::enemy_timer_timestop_ob() {
    start_freeze(9);
}
void EnemyCore::enemy_timer_timestop_kv() {
    start_freeze(13);
}
void EnemyCore::enemy_timer_timestop_pf() {
    if (policy_->pf_time_stop_freezes) start_freeze(30);
}

void EnemyCore::kaboom_cv_enemy() {
    if (!g_) return;
    if (policy_->detonation_freezes) start_freeze(2);
    kaboom_steps();
}

// The blast comes 0.2 s after the call, 60 px above the enemy's position at that moment, and the
// bomb flag is lowered last.
engine::Task<> EnemyCore::kaboom_steps() {
    co_await engine::wait(0.2);
    g_->remove_status(kStatusBomb);
    spawn(effect_scene::kExplosionBigDamage, parent(), global_position() - Vec2{0, 60}, 3,
          [](engine::Node& blast) {
              if (auto* n = dynamic_cast<engine::Node2D*>(&blast)) n->set_scale({0.3f, 0.3f});
              blast.set("speed_scale", 0.5);
          });
    g_->bomb_enemy_activated = false;
}

void EnemyCore::ohlushenie_m1_enemy() {
    if (!g_ || !body_anim_) return;
    General& g = *g_;
    // seal_symbols repeats the 0.05 and 25 given here; change them together to keep the symbols in
    // step with the series.
    passive_damage(0.05, 25, real(0.2), false);
    g.simvol_enemy_activated = false;
    g.remove_status(kStatusSeal);
    // While this timer runs, reaction_gate_open and the full dash gate stay shut.
    restart_shared(g.glush_enemy_timer, 1);
    spawn(effect_scene::kMundrelEffectSecondAttack, parent(), center_->global_position(), 3);
    seal_symbols();
}

// The first symbol needs no wait, so 25 symbols take 24 waits, about 1.2 s.
engine::Task<> EnemyCore::seal_symbols() {
    for (int i = 0; i < 25; ++i) {
        if (i > 0) co_await engine::wait(0.05);
        simvol_spawn();
    }
}

void EnemyCore::simvol_spawn() {
    const int64_t p = random_.randi_range(-20, 20);
    const int64_t q = random_.randi_range(-50, 50);
    // Keeps the symbols off the enemy's middle: p = 20 gives x = -50, p = 0 gives 30 and p = -20
    // gives 50, so none is nearer than 30 px sideways. Heights run from 5 to 105 px above the
    // enemy's position.
    const Vec2 offset =
        p > 0 ? Vec2{-float(30 + p), -55.0f - float(q)} : Vec2{float(30 - p), -55.0f - float(q)};
    const float degrees = offset.x > 0 ? 15.0f : -15.0f;
    spawn(effect_scene::kBarrageSimvol, parent(), global_position() + offset, 0,
          [degrees](engine::Node& symbol) {
              symbol.set("type", int64_t(4));
              if (auto* n = dynamic_cast<engine::Node2D*>(&symbol))
                  n->set_rotation_degrees(degrees);
          });
}

void EnemyCore::cringe_pf_go() {
    if (g_ && body_anim_) cringe_steps();
}

// In run_step's argument order this is a blow of 50 with a knockback of 0, direction false and
// breaks true.
engine::Task<> EnemyCore::cringe_steps() {
    co_await engine::wait(0.2);
    default_damage(whole(50), 0, false, true);
}

void EnemyCore::sorvane_end() {
    if (!g_) return;
    General& g = *g_;
    start_freeze(2);
    if (g.stand_number == 8) {
        spawn(effect_scene::kWhiteScreenVFX, arena_root());
    } else if (g.stand_number == 2 && tree()) {
        if (engine::AnimationPlayer* fx = kScreenEffects.in(*tree())) {
            // RESET and the stop come first so that KelvaneDash starts afresh even if an earlier
            // run is still going.
            fx->play("RESET");
            fx->stop();
            fx->play("KelvaneDash");
        }
    }
    // Outlasts the 2 s freeze: for the third second the enemy is free of the freeze but
    // reaction_gate_open still refuses.
    restart_shared(g.combo_timer, 3);
    kSorvaneDamage(player());
    g.sorvane_enabled = false;
    combo_enabled = false;
    end_own_attack();
    body_anim_->play("Idle");
}

void EnemyCore::end_own_attack() {
    attack_act = false;
    dashed = false;
}

// The new time replaces what is left of the old, even if shorter: with 20 s left, start_freeze(2)
// ends the freeze after 2 s. The old one is closed through its own end, which also lowers the
// shared flag.
void EnemyCore::start_freeze(double seconds) {
    if (!enemy_block_timer->is_stopped()) enemy_block_timer_end();
    enemy_block_timer->start(seconds);
}

void EnemyCore::enemy_block_timer_end() {
    enemy_block_timer->stop();
    // During a dialog the flag is left as it stands, so a freeze running out does not set the
    // enemies loose in the middle of it.
    if (g_ && !g_->dialog_activate) g_->enemy_block_all = false;
}

// Each hit starts the window over. Two counted hits within one window bring the count from 0 to
// 1.6, and evasiv_end clears it.
void EnemyCore::start_evasiv_timer(double seconds, bool counted) {
    if (counted) g_->count_default_hit += 0.8;
    evasiv_timer->stop();
    evasiv_timer->start(seconds);
}

void EnemyCore::evasiv_end() {
    g_->count_default_hit = 0;
    evasiv_timer->stop();
}

// Also lets a block that block_for_a_while is holding come to its end.
void EnemyCore::attack_timer_attacked_end() {
    attacked = false;
}

}  // namespace game
