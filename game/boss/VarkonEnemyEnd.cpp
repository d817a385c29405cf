// The end of the boss fight: the lose screen at once, or the death cutscene
// and, 17.5 s after it starts, the win screen with the boss's rewards.
#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/render/Node2D.h"
#include "engine/ui/ProgressBar.h"
#include "game/boss/BossNames.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/BlackLinesVertical.h"
#include "game/state/General.h"
#include "game/state/GeneralMusicPlayer.h"
#include "game/state/SceneChange.h"

namespace game {

using engine::Vec2;

namespace {

// Called on the player's node when the boss's cutscene begins, so both sides play their part
// together.
const engine::MethodName kDeathVarkonCutscene{"death_varkon_cutscene", {"GGPlayer"}};
const engine::ScenePath<engine::Node> kHud{"GUI", {scenes::kVarkonEnemyArena}};

constexpr int64_t kHairbandIndex = 29;
constexpr int64_t kBossBeaten = 20;
constexpr int64_t kBeatenWithZezid2 = 14;
constexpr int64_t kLostByAHair = 36;

}  // namespace

// Chooses the ending from both sides' health, and does so once: win and lose both clear
// activate_angry, and without it this returns at once. With health 0 and 2 hearts left win(false)
// runs; with both at 0, win(true).
void VarkonEnemy::end_tests() {
    const General& g = *g_;
    if (!activate_angry) return;
    if (health <= 0 && g.heart_points > 0)
        win(false);
    else if (g.heart_points <= 0 && health > 0)
        lose();
    else if (health <= 0 && g.heart_points <= 0)
        win(true);
}

engine::Task<> VarkonEnemy::win(bool both_down) {
    activate_angry = false;
    g_->player_block_all = true;
    if (!death_cutscene_activated) {
        co_await engine::poll_while(
            *this, [this] { return attacked || passive_damage_running || g_->enemy_block_all; });
        co_await engine::wait(0.5);
        death_cutscene_start();
        death_cutscene_activated = true;
    }
    // death_cutscene_start is not awaited, so these 17.5 s run beside it. With no freeze to wait
    // out, the cutscene spends 0.9 + 5.0 + 1.5 = 7.4 s before its panel appears, which leaves
    // about 10 s for the panel.
    co_await engine::wait(17.5);
    General& g = *g_;
    const double r = random_.randf();
    // The chance grows with luck: at lucky_boost 0 the roll must pass 0.9, about one win in ten;
    // at 50 the threshold is 0.9 - 0.45 = 0.45, so about 55 in 100 succeed.
    const bool hairband = r > 0.9 - 0.009 * g.lucky_boost;
    // Both down draws the hairband before the scene change; the result is the same.
    if (both_down && hairband) {
        g.enemy_collision_stats.set("REWARD_TEXT", "+25000$, +1 ободок варкон");
        g.add_item(kHairbandIndex, 1, false);
    }
    if (tree()) change_scene(*tree(), scenes::kWinScreen.path, kFadeBlack);
    g.money += 25000;
    if (g.search_id(int64_t(6)) != -1) g.varkon_kill = true;
    if (!both_down && hairband) {
        g.enemy_collision_stats.set("REWARD_TEXT", "+25000$, +1 ободок варкон");
        g.add_item(kHairbandIndex, 1, false);
    }
    g.acvivement_mark(kBossBeaten);
    if (g.techic_number == 0 && g.stand_number == 2) g.acvivement_mark(kBeatenWithZezid2);
    g.day_night_animation_second = 260;
    g.save_save();
}

void VarkonEnemy::lose() {
    General& g = *g_;
    activate_angry = false;
    g.player_block_all = true;
    if (tree()) change_scene(*tree(), scenes::kLoseScreen.path, kFadeBlack);
    // end_tests calls lose with health above 0, so from there the mark means a loss with the boss
    // at 5 or less.
    if (health <= 5) g.acvivement_mark(kLostByAHair);
}

engine::Task<> VarkonEnemy::death_cutscene_start() {
    General& g = *g_;
    if (g.enemy_cutscene_activate || g.is_invent_show || g.dialog_activate) {
        death_cutscene_activated = false;
        co_return;
    }
    set_hurt_boxes(false);
    health_bar_->set_visible(false);
    co_await engine::poll_while(*this, [this] { return !enemy_block_timer->is_stopped(); });
    cutscene_running = true;
    start_freeze(13);
    kooldown_timer->start(15);
    attack_kd->start(15);
    cancel_everything();
    body_anim_->play("IdleHigh");
    stand_anim_->play("Idle");
    g.enemy_cutscene_activate = true;
    engine::SceneTree* t = tree();
    if (t)
        if (auto* lines = BlackLinesVertical::find(*t)) lines->fast_start_lines();
    g.interface_disabled = true;
    // The boss stands 80 px to the right of the player and so has to face left. The mirrored scale
    // and direct_text change together, because moves take their direction from direct_text.
    set_global_position(g.player_pos + Vec2{80, 0});
    if (direct_text != "Left") {
        set_scale({-scale().x, scale().y});
        direct_text = "Left";
    }
    kDeathVarkonCutscene(player());
    play_effect("KelvaneBigDash");
    dash_sound_->play();
    if (t)
        if (auto* music = GeneralMusicPlayer::find(*t)) music->set_stream_paused(true);
    g.death_mode_cutscene_start = true;
    co_await engine::wait(0.9);
    body_anim_->play("VarkonTalk");
    co_await engine::wait(5.0);
    stand_anim_->play("VarkonDeathAttack");
    co_await engine::wait(1.5);
    // The tree is fetched again instead of using t, since the boss may have left it during the
    // waits.
    if (tree()) spawn(boss_scene::kVarkonDeathAnimationPanel, kHud.in(*tree()));
}

}  // namespace game
