// Walking, turning, the five dashes with their ghost trail, and the warnings
// the player gives the enemy before a blow or a shot.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "game/enemies/Enemy.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

using engine::Vec2;

namespace {
// Every lunge stops this far short of a bound, on the arena's side of it.
constexpr float kInsideBound = 35.0f;
// The dash button shows the dash's cooldown.
const engine::ScenePath<engine::Node> kDashButton{"GUI/Right_Less/TouchScreenButton",
                                                  scenes::kPlayScenes};
const engine::MethodName kKdDashStart{"kd_dash_start", {"DashButton"}};
}  // namespace

void GGPlayer::movement(double delta) {
    General& g = *g_;
    if (!ui_gate_open() || g.player_attack_activate || g.blocked || g.attacked || g.dashed) return;
    const Vec2 v = g.velocity_player;
    if (v != Vec2{}) {
        if (v.x < 0 && g.player_direct != "left") {
            g.player_direct = "left";
            mirror();
        } else if (v.x > 0 && g.player_direct != "right") {
            g.player_direct = "right";
            mirror();
        }
        body_anim_->play("Move" + is_item_in_arm);
        // Speed numbers are pixels per second times 60: one tick's share of
        // the number is the velocity that slides the body for one tick.
        const double number =
            in_arena() ? speed + double(int64_t(speed) / 100) * g.speed_boost : speed * g.run_scale;
        move_and_slide(v.normalized() * float(number * delta));
        return;
    }
    if (!g.bubble_go_ostravel_start_activate) body_anim_->play("Idle" + is_item_in_arm);
    g.velocity_player = {};
    g.direct = facing_left() ? "Left" : "Right";
}

// Dashes and knockbacks set the position by keys, which know nothing of
// walls; a scene's walls are what hold the player, so those moves slide too.
void GGPlayer::slide_moves_made_since_last_tick() {
    const Vec2 now = global_position();
    if (!settled_ || now == *settled_) return;
    set_global_position(*settled_);
    slide_to(now);
}

void GGPlayer::on_dash_activate() {
    const General& g = *g_;
    const bool time_power = g.time_erase || g.time_stop;
    const bool time_dash = zezid_facts(g.stand_number).dash != DashLook::Plain;
    dash(time_dash && !time_power ? "TSDash" : "DefaultDash");
}

void GGPlayer::dash(const std::string& type) {
    const General& g = *g_;
    const bool free =
        !g.attacked && !g.blocked && !g.dashed && !g.player_block_all && !g.enemy_time_stop;
    // The Zezid's step that follows a mini dash raises the attack flag itself.
    if (!free || (type != "MiniDash" && g.player_attack_activate)) return;
    if (type == "DefaultDash")
        default_dash();
    else if (type == "TSDash")
        ts_dash();
    else if (type == "AttackDash")
        attack_dash();
    else if (type == "AttackBigDash")
        attack_big_dash();
    else if (type == "MiniDash")
        mini_dash();
}

// Where a lunge of `length` ends: inside the bound whenever that bound is
// nearer than `threshold`, so a dash started against a wall moves away from it.
Vec2 GGPlayer::lunge_end(Vec2 from, const std::string& direction, float length,
                         float threshold) const {
    const General& g = *g_;
    if (direction == "Left")
        return {dist_l.x < threshold ? g.left_block_position.x + kInsideBound : from.x - length,
                from.y};
    if (direction == "Right")
        return {dist_r.x < threshold ? g.right_block_position.x - kInsideBound : from.x + length,
                from.y};
    if (direction == "Up")
        return {from.x,
                dist_t.y < threshold ? g.top_block_position.y + kInsideBound : from.y - length};
    return {from.x,
            dist_b.y < threshold ? g.bottom_block_positon.y - kInsideBound : from.y + length};
}

std::string GGPlayer::dash_direction() const {
    // Until the first move there is no direction: the dash goes the way the player faces.
    const std::string& d = g_->direct;
    if (d == "Left" || d == "Right" || d == "Up" || d == "Down") return d;
    return facing_left() ? "Left" : "Right";
}

bool GGPlayer::write_lunge(engine::AnimationPlayer& fa, const std::string& anim, Vec2 to) {
    engine::Animation* a = fa.animation(anim);
    if (!a || a->track_count() == 0) return false;
    a->track(0).set_key_value(0, g_->player_pos);
    a->track(0).set_key_value(1, to);
    fa.play(anim);
    return true;
}

engine::Task<> GGPlayer::default_dash() {
    General& g = *g_;
    engine::AnimationPlayer* fa = fight_animations();
    if (!fa || !dash_kuldown_->is_stopped()) co_return;
    const std::string direction = dash_direction();
    const bool horizontal = direction == "Left" || direction == "Right";
    const char* anim = horizontal ? "PlayerDashHor" : "PlayerDashVert";
    if (!fa->has_animation(anim)) co_return;
    dash_kuldown_->start(3.0);
    play_sound(dash_sound_, "DefaultDash");
    ghost_timer_->wait_time = horizontal ? 0.025 : 0.05;
    write_lunge(*fa, anim,
                horizontal ? lunge_end(g.player_pos, direction, 150, 175)
                           : lunge_end(g.player_pos, direction, 100, 135));
    dash_start_kd();
    g.dashed = true;
    // Walking is held while dashed; the body shows the dash instead of walking on the spot.
    body_anim_->play("Dash");
    ghost_timer_->start();
    co_await fa->animation_finished;
    g.dashed = false;
    ghost_timer_->stop();
}

engine::Task<> GGPlayer::ts_dash() {
    const std::string direction = dash_direction();
    const DashLook look = zezid_facts(g_->stand_number).dash;
    if (look == DashLook::Flash) {
        if (engine::AnimationPlayer* effects = effect_animations()) {
            effects->play("RESET");
            effects->seek(0);
            effects->play("KelvaneDash");
        }
        play_sound(dash_sound_, "TC_Dash");
    } else if (look == DashLook::RedScreen) {
        engine::Node* grandparent = parent() ? parent()->parent() : nullptr;
        spawn(scenes::kRedScreenVFX, grandparent);
        co_await engine::wait(0.05);
        play_sound(dash_sound_, "TE_Dash");
    }
    set_global_position(lunge_end(global_position(), direction, 150, 175));
    g_->player_pos = global_position();
    dash_start_kd();
}

engine::AnimationPlayer* GGPlayer::lunge_forward(float length, float threshold) {
    engine::AnimationPlayer* fa = fight_animations();
    const Vec2 to = lunge_end(g_->player_pos, facing_left() ? "Left" : "Right", length, threshold);
    return fa && write_lunge(*fa, "PlayerDashAttack", to) ? fa : nullptr;
}

void GGPlayer::attack_dash() {
    General& g = *g_;
    lunge_forward(5, 40);
    // The punch's own animation ends it (dash_attack_end).
    body_anim_->stop();
    body_anim_->play("Attack");
    g.dashed = true;
    g.player_attack_activate = true;
    g.count_attacks += 1;
    g.default_attack_count += 1;
}

engine::Task<> GGPlayer::attack_big_dash() {
    General& g = *g_;
    // Only the end of the lunge releases the player, so no lunge, no attack.
    engine::AnimationPlayer* fa = lunge_forward(35, 70);
    if (!fa) co_return;
    const bool spin = g.stand_activated && zezid_facts(g.stand_number).nail_user;
    body_anim_->play(spin ? "AttackBigSpin" : "AttackBig");
    g.dashed = true;
    g.player_attack_activate = true;
    g.count_attacks += 1;
    g.default_attack_count += 1;
    start_kd_default_attack(true);
    co_await fa->animation_finished;
    g.dashed = false;
    g.player_attack_activate = false;
}

engine::Task<> GGPlayer::mini_dash() {
    General& g = *g_;
    engine::AnimationPlayer* fa = lunge_forward(5, 40);
    if (!fa) co_return;
    g.dashed = true;
    g.count_attacks += 1;
    co_await fa->animation_finished;
    g.dashed = false;
}

void GGPlayer::on_ghost_timeout() {
    const General& g = *g_;
    const engine::AnimationPlayer* fa = fight_animations();
    const bool lunge = fa && fa->current_animation() == "PlayerDashAttack";
    if (!g.dashed || g.attacked || g.player_attack_activate || g.player_block_all ||
        g.enemy_cutscene_activate || lunge)
        return;
    if (auto* ghost =
            engine::node_cast<engine::Node2D>(spawn(scenes::kDashGhostEffect, parent()))) {
        ghost->set_global_position(global_position());
        ghost->set_scale({facing_left() ? 1.0f : -1.0f, ghost->scale().y});
    }
}

void GGPlayer::dash_start_kd() {
    kKdDashStart(kDashButton.in(scene_root()));
}

void GGPlayer::povorot_check(bool check_on_direct) {
    General& g = *g_;
    auto turn = [&](const char* facing) {
        mirror();
        g.player_direct = facing;
    };
    if (check_on_direct) {
        if (g.enemy_direct == "Left" && g.player_direct == "right")
            turn("left");
        else if (g.enemy_direct == "Right" && g.player_direct == "left")
            turn("right");
        return;
    }
    if (g.enemy_position.x < g.player_pos.x && g.player_direct == "right")
        turn("left");
    else if (g.enemy_position.x > g.player_pos.x && g.player_direct == "left")
        turn("right");
}

void GGPlayer::position_back() {
    const Vec2 offset = position_first - body_->global_position();
    set_global_position(global_position() - offset);
    engine::Node2D* kept[] = {body_,        ysort_sensor_,    item_box_, zezid_,
                              item_holder_, collision_check_, hit_box_,  bullet_create_};
    for (engine::Node2D* n : kept) n->set_global_position(n->global_position() + offset);
}

void GGPlayer::preduprejenie_for_enemy_before_attack() {
    if (Enemy* e = enemy()) e->pre_attack();
}

void GGPlayer::preduprejenie_for_enemy_before_bullet() {
    if (nail_stand() && !nail_ready()) return;
    if (Enemy* e = enemy()) e->pre_bullet();
}

}  // namespace game
