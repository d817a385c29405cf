/*
 * Plays the zooms of the boss fight by watching flags in General on each tick and writing current
 * positions into an animation's keys before playing it. A time stop runs KelvaneZoom, then
 * KelvaneTSIdle while it lasts, then KelvaneZoomEnd; the rage and death zooms start from
 * coroutines after a delay. enemy_cutscene_activate is raised here for the time-stop zoom and
 * lowered as zooms finish.
 */
#include "game/boss/GeneralEffectAnimaionEnemy.h"

#include "engine/core/Names.h"
#include "engine/core/NodeCast.h"
#include "game/boss/VarkonEnemy.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

ENGINE_REGISTER(GeneralEffectAnimaionEnemy) {
    cls.method("linear_interpolation_anim", &GeneralEffectAnimaionEnemy::linear_interpolation_anim);
    cls.method("cubic_interpolation_anim", &GeneralEffectAnimaionEnemy::cubic_interpolation_anim);
}

namespace {

bool has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

void GeneralEffectAnimaionEnemy::ready() {
    AnimationPlayer::ready();
    g_ = General::find(*this);
    animation_finished.connect(this, [this](const engine::VariantList& a) {
        if (!a.empty()) on_finished(a[0].as_string());
    });
}

void GeneralEffectAnimaionEnemy::physics_process(double delta) {
    AnimationPlayer::physics_process(delta);
    if (!g_) return;
    General& g = *g_;
    // The name test keeps the zoom from starting over on each tick: KelvaneZoom, the idle and the
    // end zoom all contain "Kelvane".
    if (g.enemy_time_stop && !has(current_animation(), "Kelvane")) {
        // Keys 0 and 3 hold the player's camera position and keys 1 and 2 the boss's, so the view
        // goes out, rests there and comes back.
        set_key("KelvaneZoom", 0, 0, g.cam_pos_player);
        set_key("KelvaneZoom", 0, 3, g.cam_pos_player);
        set_key("KelvaneZoom", 0, 1, g.enemy_position + Vec2{2, -35});
        set_key("KelvaneZoom", 0, 2, g.enemy_position + Vec2{2, -35});
        g.enemy_cutscene_activate = true;
        play("KelvaneZoom");
    }
    if (!g.enemy_time_stop && current_animation() == "KelvaneTSIdle") play("KelvaneZoomEnd");
    // The pulse stands until the white screen takes it; act on its rise only.
    if (g.rage_mod_white_screen_activate && !saw_rage_pulse_) rage_zoom();
    // Remembered after the test, so a flag that stays true for 40 ticks starts one zoom, and it
    // must fall before another can start.
    saw_rage_pulse_ = g.rage_mod_white_screen_activate;
    if (g.death_mode_cutscene_start) {
        // This flag is consumed here, so one request gives one zoom.
        g.death_mode_cutscene_start = false;
        death_zoom();
    }
}

// A zoom that ends after its time stop would otherwise leave the fight closed
// for good: the flag is cleared either way, unless a cutscene holds it.
void GeneralEffectAnimaionEnemy::on_finished(const std::string& name) {
    if (!g_) return;
    if (name == "KelvaneZoom") {
        // If the time stop ended during the zoom, the idle is left out, and with it
        // KelvaneZoomEnd, which only follows the idle.
        if (g_->enemy_time_stop) play("KelvaneTSIdle");
        if (!boss_cutscene_runs()) g_->enemy_cutscene_activate = false;
    } else if (name == "RageModVarkon" || name == "DeathCutsceneVarkon") {
        g_->enemy_cutscene_activate = false;
    }
}

bool GeneralEffectAnimaionEnemy::boss_cutscene_runs() const {
    const engine::SceneTree* t = tree();
    engine::Node* scene = t ? t->current_scene() : nullptr;
    auto* boss =
        scene ? engine::node_cast<VarkonEnemy>(scene->get_node("YSorting/Enemy")) : nullptr;
    // With no scene or no boss in it the answer is false, so the flag can still be cleared.
    return boss && boss->cutscene_running;
}

engine::Task<> GeneralEffectAnimaionEnemy::rage_zoom() {
    co_await engine::wait(2.5);
    // Read after the wait, so the zoom aims at where the boss is now: at (400, 300) the keys
    // become (400, 300) and (400, 230).
    set_key("RageModVarkon", 0, 0, g_->enemy_position);
    set_key("RageModVarkon", 0, 1, g_->enemy_position - Vec2{0, 70});
    set_key("RageModVarkon", 1, 0, Vec2{0.1f, 0.1f});
    play("RageModVarkon");
}

engine::Task<> GeneralEffectAnimaionEnemy::death_zoom() {
    co_await engine::wait(0.5);
    set_key("DeathCutsceneVarkon", 0, 0, g_->enemy_position - Vec2{0, 70});
    set_key("DeathCutsceneVarkon", 1, 0, Vec2{0.3f, 0.3f});
    play("DeathCutsceneVarkon");
}

void GeneralEffectAnimaionEnemy::set_key(const char* name, size_t track, size_t key,
                                         engine::Variant value) {
    engine::Animation* a = animation(name);
    // An animation, track or key that does not exist is passed over silently; indices count from
    // 0.
    if (!a || a->track_count() <= track || a->track(track).key_count() <= key) return;
    a->track(track).set_key_value(key, std::move(value));
}

void GeneralEffectAnimaionEnemy::linear_interpolation_anim() {
    // Works on track 0 of the animation now playing and does nothing when none plays.
    if (engine::Animation* a = is_playing() ? animation(current_animation()) : nullptr)
        if (a->track_count() > 0)
            a->track(0).set_interpolation(engine::AnimationTrack::Interpolation::Linear);
}

void GeneralEffectAnimaionEnemy::cubic_interpolation_anim() {
    if (engine::Animation* a = is_playing() ? animation(current_animation()) : nullptr)
        if (a->track_count() > 0)
            a->track(0).set_interpolation(engine::AnimationTrack::Interpolation::Cubic);
}

}  // namespace game
