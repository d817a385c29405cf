// Rage below half health: a cutscene of about 12 s that cancels everything on
// both sides, strikes one knockback blow and leaves the boss faster and harder.
#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/ProgressBar.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/BlackLinesVertical.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

namespace {

const engine::MethodName kRageModCutscene{"rage_mod_cutscene", {"GGPlayer"}};

}  // namespace

// Everything that runs on both sides stops as a boss cutscene begins.
void VarkonEnemy::cancel_everything() {
    General& g = *g_;
    combo_enabled = false;
    reset_chance();
    attack_id_start = 0;
    attacked = false;
    dashed = false;
    barrage_activate = false;
    attack_timer_finish();
    block_activate = false;
    if (auto* fa = fight_animations()) {
        fa->stop();
        fa->seek(0);
    }
    if (auto* pa = player_fight_animations()) {
        pa->stop();
        pa->seek(0);
    }
    g.time_stop = false;
    g.time_erase = false;
    g.enemy_time_scale = 1;
    g.sorvane_enabled = false;
    passive_damage_running = false;
    povorot_reset();
}

engine::Task<> VarkonEnemy::rage_mod_start() {
    General& g = *g_;
    if (g.enemy_cutscene_activate || g.is_invent_show || g.dialog_activate || health <= 0) {
        rage_mod_cutscene_activated = false;
        co_return;
    }
    set_hurt_boxes(false);
    health_bar_->set_visible(false);
    co_await engine::poll_while(*this, [this] { return !enemy_block_timer->is_stopped(); });
    // Whatever the freeze wait let through (the killing blow, the end of the
    // fight) stops the rage; the boss is not raged and not asked again.
    if (health <= 0 || !activate_angry) {
        health_bar_->set_visible(true);
        co_return;
    }
    rage_mode = true;
    cutscene_running = true;
    g.enemy_speed_boost = 20;
    g.enemy_damage_boost = 20;
    start_freeze(13);
    kooldown_timer->start(15);
    attack_kd->start(15);
    cancel_everything();
    body_anim_->play("RageSosun");
    stand_anim_->play("Idle");
    g.enemy_cutscene_activate = true;
    if (tree())
        if (auto* lines = BlackLinesVertical::find(*tree())) lines->fast_start_lines();
    g.interface_disabled = true;
    kRageModCutscene(player());
    const bool left = global_position().x < g.player_pos.x;
    set_global_position(g.player_pos + Vec2{left ? -49.0f : 49.0f, 5});
    play_effect("KelvaneBigDash");
    dash_sound_->play();
    co_await engine::wait(0.4);
    body_anim_->play("RageSosun");
    for (int i = 0; i < 7; ++i) {
        if (i > 0) co_await engine::wait(0.4);
        g_->damage_effect("Rage");
        damage_sound_->play("DefaultDamage");
    }
    co_await engine::wait(0.4);  // t = 3.2
    end_barrage();
    attack_id = 7;
    co_await engine::wait(0.4);
    stand_attack_anim("BigAttack");
    co_await engine::wait(0.1);
    publish();
    g_->rage_mod_white_screen_activate = true;
    co_await engine::wait(2.5);
    zezid_->set_visible(false);
    body_anim_->play("RageBashka");
    co_await engine::wait(6.1);
    health_bar_->set_visible(true);
    zezid_->set_visible(true);
    set_hurt_boxes(true);
    g_->enemy_cutscene_activate = false;
    warning_activate = false;
    cutscene_running = false;
}

}  // namespace game
