// The block, what the player does while an enemy's blow lands, the freeze
// timer, and the boss's cutscenes that hold, hide and release the player.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/input/TouchScreenButton.h"
#include "engine/render/Sprite.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {
// The block lasts while its button is held.
const engine::ScenePath<engine::TouchScreenButton> kBlockButton{"GUI/Right_Less/TouchScreenButton2",
                                                                scenes::kPlayScenes};
}  // namespace

void GGPlayer::block() {
    General& g = *g_;
    if (g.attacked || g.dashed || g.player_attack_activate || !g.block_glush.is_stopped()) return;
    g.blocked = true;
    body_anim_->play("Block");
    block_hold();
}

engine::Task<> GGPlayer::block_hold() {
    General& g = *g_;
    // Polled rather than awaited: a button that goes away mid-hold counts as let go.
    auto held = [this] {
        auto* b = kBlockButton.in(scene_root());
        return b && b->is_pressed();
    };
    while (held()) co_await engine::wait_ticks(1);
    co_await engine::wait(0.1);
    co_await engine::poll_while(*this, [&g] { return g.enemy_time_stop; });
    co_await engine::poll_while(*this, [&g] { return g.attacked; });
    g.blocked = false;
}

void GGPlayer::on_fight_animation_started(const std::string& name) {
    if (name != "PlayerDamage") return;
    General& g = *g_;
    hit_reaction_look();
    // No further blow or knife reaches the player until the knockback ends.
    defer_item_box(false);
    g.dostup_combo = true;
    body_anim_->play(g.blocked ? "BlockHit" : "Hit");
    povorot_check(false);
    if (!g.blocked) g.attacked = true;
    zezid_back_if_attacking();
    g.player_attack_activate = false;
    g.dashed = false;
}

void GGPlayer::on_fight_animation_finished(const std::string& name) {
    if (name != "PlayerDamage") return;
    g_->attacked = false;
    defer_item_box(true);
}

void GGPlayer::hit_reaction_look() {
    if (damage_sound_->is_playing()) damage_sound_->stop();
    damage_sound_->play("DefaultDamage");
}

void GGPlayer::zezid_back_if_attacking() {
    if (g_->player_attack_activate) stand_anim_->play(g_->stand_index + "StandDefaultAttack_Back");
}

void GGPlayer::enemy_empty_attack() {
    General& g = *g_;
    hit_reaction_look();
    g.dostup_combo = true;
    const std::string wanted = g.blocked ? "BlockHit" : "Hit";
    if (body_anim_->current_animation() != wanted) {
        // The bare punch is ended only by its own animation: replacing that
        // animation must end the punch, or the player stays locked in it.
        const bool punch = body_anim_->current_animation() == "Attack";
        zezid_back_if_attacking();
        if (punch) dash_attack_end();
        body_anim_->play(wanted);
    } else {
        zezid_back_if_attacking();
    }
    povorot_check(false);
}

void GGPlayer::time_stop_player() {
    restart_freeze(13);
    time_stop_frozen_ = true;
    body_anim_->speed_scale = 0;
    stand_anim_->speed_scale = 0;
    time_stop_release(++time_stop_generation_);
}

engine::Task<> GGPlayer::time_stop_release(uint64_t generation) {
    co_await engine::wait(0.8 + 4 + 0.8 + 7.6);
    if (generation != time_stop_generation_) co_return;
    time_stop_frozen_ = false;
    body_anim_->speed_scale = 1;
    stand_anim_->speed_scale = 1;
}

void GGPlayer::player_block_timer_end() {
    General& g = *g_;
    if (!g.dialog_activate && !g.attacked && g.combo_enemy_timer.is_stopped() &&
        player_block_all_timer_->is_stopped())
        g.player_block_all = false;
}

// What both of the boss's cutscenes do to the player's state first.
void GGPlayer::cutscene_reset() {
    General& g = *g_;
    g.dostup_combo = true;
    settle_stand_switch();
    stand_anim_->play(g.stand_direction_set + "Idle");
    g.blocked = false;
    g.attacked = false;
    g.dashed = false;
    g.player_attack_activate = false;
    g.barrage_activate = false;
    g.player_block_attack = false;
    stop_zezid_sounds();
}

void GGPlayer::rage_mod_cutscene() {
    zezid_->hide();
    povorot_check(false);
    cutscene_reset();
    body_anim_->play("RageMod");
    restart_freeze(13);
    rage_mod_steps();
}

engine::Task<> GGPlayer::rage_mod_steps() {
    co_await engine::wait(3);
    g_->bubble_ost_stop = false;
    body_anim_->play("IdleBEZ");
    co_await engine::wait(9);
    zezid_->show();
    co_await engine::wait(1);
    defer_item_box(true);
}

void GGPlayer::death_varkon_cutscene() {
    General& g = *g_;
    if (g.player_direct == "left") {
        mirror();
        g.player_direct = "right";
    }
    cutscene_reset();
    g.bubble_ost_stop = false;
    body_anim_->play("IdleBEZ");
    restart_freeze(13);
    death_varkon_steps();
}

engine::Task<> GGPlayer::death_varkon_steps() {
    co_await engine::wait(10);
    defer_item_box(true);
}

void GGPlayer::player_visible() {
    show();
    restart_freeze(3);
}

void GGPlayer::player_invisible() {
    hide();
}

}  // namespace game
