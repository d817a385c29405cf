/*
 * Runs the training dummy's own tick on top of the combat core, and its answer to a foresight
 * dodge. The tick clears the hit state, follows the enemy time scale, refreshes the status display
 * and picks the standing animation. The dodge blocks the enemy and a separate task lifts that
 * block.
 */
#include "game/enemies/TrenirovkaEnemy.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/ui/ProgressBar.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(TrenirovkaEnemy) {
    cls.property("block_full", &TrenirovkaEnemy::block_full);
}

namespace {

// The player's side of the foresight dodge.
const engine::MethodName kSorvaneDamage{"sorvane_damage", {"GGPlayer"}};

}  // namespace

TrenirovkaEnemy::TrenirovkaEnemy() : EnemyCore(EnemyPolicy::training_dummy()) {
    direct_text = "Left";
}

void TrenirovkaEnemy::physics_process(double) {
    if (!body_anim_) return;
    connect_arena();
    General& g = *g_;
    place_status_row();
    // The hit state lasts as long as an animation with "Hit" in its name is current, so this must
    // run before the idle choice below.
    if (body_anim_->current_animation().find("Hit") == std::string::npos) attacked = false;
    body_anim_->speed_scale = g.enemy_time_scale;
    if (engine::AnimationPlayer* fa = fight_animations()) fa->speed_scale = g.enemy_time_scale;
    publish();
    show_status_look();
    health_bar_->set_max_value(100);
    health_bar_->set_value(100);
    // A hit, a time stop or running passive damage keeps its own pose; otherwise the standing
    // animation is requested again on each tick.
    if (!attacked && !g.time_stop && !passive_damage_running)
        body_anim_->play(block_full ? "Attack" : "Idle");
    refresh_bounds();
}

void TrenirovkaEnemy::hit_without_knockback() {
    attacked = false;
}

void TrenirovkaEnemy::sorvane_end() {
    if (!g_) return;
    General& g = *g_;
    spawn(effect_scene::kWhiteScreenVFX, arena_root());
    kSorvaneDamage(player());
    g.enemy_block_all = true;
    g.sorvane_enabled = false;
    // The task runs on by itself and keeps enemy_block_all set for two seconds after the dodge.
    release_after_dodge();
}

engine::Task<> TrenirovkaEnemy::release_after_dodge() {
    co_await engine::wait(2.0);
    g_->enemy_block_all = false;
}

}  // namespace game
