// The boss's start-up and its per-tick loop.
#include "game/boss/VarkonEnemy.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Timer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Camera.h"
#include "engine/render/Node2D.h"
#include "engine/ui/ProgressBar.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

// Each string is the name its method is looked up by, so it has to stay as it is even if the C++
// method is renamed.
ENGINE_REGISTER(VarkonEnemy) {
    cls.method("dostup_combo", &VarkonEnemy::dostup_combo);
    cls.method("stand_attack_anim", &VarkonEnemy::stand_attack_anim);
    cls.method("attack_timer_start", &VarkonEnemy::attack_timer_start);
    cls.method("barrage_arm_spawn", &VarkonEnemy::barrage_arm_spawn);
    cls.method("barrage_arm_player_attack", &VarkonEnemy::barrage_arm_player_attack);
    cls.method("knife_player_attack_big", &VarkonEnemy::knife_player_attack_big);
}

namespace {

template <class T>
using Part = engine::ChildPath<VarkonEnemy, T>;

const Part<engine::Node2D> kZezid{"Zezid"};
const Part<engine::AnimationPlayer> kStandAnimations{"Zezid/StandAnimations"};
const Part<engine::AudioStreamPlayer> kBarrageSound{"Sounds/VarkonBarrage"};
const Part<engine::Camera> kTSCamera{"TSCamera"};

// The timer becomes a child of the owner. Its 1.0 is just a starting value: the starts in the
// boss's code pass their own seconds.
engine::Timer* one_shot(engine::Node& owner, const char* name) {
    auto* t = owner.make_child<engine::Timer>(1.0, true);
    t->set_name(name);
    return t;
}

}  // namespace

// The timers are made here and not in ready(), so they exist before any tick or attack reads them.
// When attack_activate_timer runs out, it closes the attack through attack_timer_finish().
VarkonEnemy::VarkonEnemy() : EnemyCore(EnemyPolicy::boss()) {
    id = 4;
    direct_text = "Left";
    timer_knifes = one_shot(*this, "timer_knifes");
    time_stop_timer = one_shot(*this, "time_stop_timer");
    attack_kd = one_shot(*this, "attack_kd");
    attack_activate_timer = one_shot(*this, "attack_activate_timer");
    attack_activate_timer->timeout.connect(this, [this] { attack_timer_finish(); });
}

void VarkonEnemy::ready() {
    EnemyCore::ready();
    // A null body_anim_ doubles as the "not set up" mark: physics_process(), attack() and
    // answer_gate() all return early on it.
    if (!body_anim_) return;
    zezid_ = kZezid.in(*this);
    stand_anim_ = kStandAnimations.in(*this);
    // Without the Zezid or its animations the boss is switched off by clearing that mark. The
    // sound and the camera below are optional and are tested for null where they are used.
    if (!zezid_ || !stand_anim_) {
        body_anim_ = nullptr;
        return;
    }
    barrage_sound_ = kBarrageSound.in(*this);
    ts_camera_ = kTSCamera.in(*this);
    max_hp = 300;
    // far_range() needs timer_knifes stopped, so no far-range knife or time stop comes in the
    // first five seconds.
    timer_knifes->start(5);
    time_stop_timer->start(5);
    stand_anim_->animation_finished.connect(this, [this](const engine::VariantList& a) {
        if (!a.empty()) on_stand_finished(a[0].as_string());
    });
    stand_anim_->play("Idle");
}

double VarkonEnemy::distance_to(Vec2 p) const {
    const Vec2 d = p - global_position();
    return std::hypot(d.x, d.y);
}

// The head runs on each tick. The tail, which decides and moves, is put off while a finished combo
// still has a keyed move playing.
void VarkonEnemy::physics_process(double delta) {
    if (!body_anim_) return;
    connect_arena();
    tick_head(delta);
    General& g = *g_;
    engine::AnimationPlayer* fa = fight_animations();
    const bool release = !combo_enabled && g.player_block_attack && !time_stop &&
                         !warning_activate && fa && fa->is_playing();
    if (!release) {
        // The combo is over and no move is playing, so the player's attacks are freed at once,
        // with nothing to wait for.
        if (!combo_enabled && g.player_block_attack && !time_stop && !warning_activate)
            g.player_block_attack = false;
        tick_tail();
    } else if (!waiting_release_) {
        tick_work(delta);
    }
}

// The release after a combo waits for the keyed move to end; the rest of the
// tick runs after it. One such wait at a time: a tail per waiting tick would
// run the decision loop many times over in one later tick.
engine::Task<> VarkonEnemy::tick_work(double) {
    // Set before the first wait so that the next tick already sees it and starts no second tail.
    waiting_release_ = true;
    engine::AnimationPlayer* fa = fight_animations();
    co_await engine::poll_while(*this, [fa] { return fa->is_playing(); });
    waiting_release_ = false;
    g_->player_block_attack = false;
    tick_tail();
}

void VarkonEnemy::tick_head(double delta) {
    General& g = *g_;
    // The flag is set before the cutscene starts, because rage_mode may still be false on the next
    // tick and the test would pass again. Exactly 150 health does not trigger it.
    if (health < 150 && !rage_mode && !rage_mod_cutscene_activated) {
        rage_mod_cutscene_activated = true;
        rage_mod_start();
    }
    if (g.enemy_cutscene_activate) {
        g.time_stop = false;
        g.time_erase = false;
        g.enemy_time_scale = 1;
        g.sorvane_enabled = false;
    }
    if (!g.enemy_cutscene_activate) {
        // A boss past an edge is put back inside it, not on it: with the right edge at 1000, x =
        // 1004 becomes 965. Cutscenes may move it beyond the edges.
        Vec2 p = global_position();
        const Vec2 was = p;
        if (p.x > g.right_block_position.x) p.x = g.right_block_position.x - 35;
        if (p.x < g.left_block_position.x) p.x = g.left_block_position.x + 35;
        if (p.y < g.top_enemy_block_position.y) p.y = g.top_enemy_block_position.y + 25;
        if (p.y > g.bottom_enemy_block_positon.y) p.y = g.bottom_enemy_block_positon.y - 25;
        if (p != was) set_global_position(p);
    }
    if (!barrage_activate && barrage_sound_ && barrage_sound_->is_playing()) barrage_sound_->stop();
    // The player's time stop freezes the body, but a boss being hit keeps its speed so that the
    // hit animation can play. tick_tail() later applies the time scale under the same condition.
    const bool held_by_player = g.time_stop && !attacked;
    body_anim_->speed_scale = held_by_player ? 0.0 : 1.0;
    if (warning_activate) g.player_block_attack = true;
    // Keeps health to one decimal. The rage test above has already seen the unrounded value, so
    // 149.96 starts the rage and then becomes 150.
    health = std::round(health * 10.0) / 10.0;
    if (!attacked && !g.enemy_cutscene_activate && hurt_shape_->disabled) set_hurt_boxes(true);
    // A running timer raises attack_act again on each tick, so whoever closes the attack early
    // must stop the timer too. The attack box follows the flag from here, and a change made later
    // in the tick reaches it on the next one.
    if (!attack_activate_timer->is_stopped()) attack_act = true;
    attack_box_->monitoring = attack_act;
    if (ts_camera_) {
        ts_camera_->smoothing_enabled = g.camera_speed < 10;
        ts_camera_->smoothing_speed = float(g.camera_speed);
        ts_camera_->zoom = g.camera_scale;
    }
    // The counter restarts from zero and drops the remainder. At 60 ticks a second four ticks give
    // 0.067 and five give 0.083, so a fist comes on every fifth tick while the barrage is in its
    // _Mid part.
    barrage_passed += delta;
    if (barrage_passed > 0.075) {
        barrage_passed = 0;
        if (barrage_activate && stand_anim_->current_animation().find("_Mid") != std::string::npos)
            barrage_arm_spawn();
    }
    g.enemy_time_stop = time_stop;
    if (barrage_activate) attack_act = true;
    const std::string& zez = stand_anim_->current_animation();
    // barrage_run() and the hit handlers may just lower barrage_activate. This is where the Zezid
    // is then sent back and the next attack allowed; attack_act falls when the _Back animation
    // ends.
    if (!barrage_activate && (zez.find("BarrageAttack_Mid") != std::string::npos ||
                              zez.find("BarrageAttack_Up") != std::string::npos)) {
        stand_anim_->play("BarrageAttack_Back");
        dostup_combo();
    }
    if (!enemy_block_timer->is_stopped()) g.enemy_block_all = true;
}

void VarkonEnemy::tick_tail() {
    General& g = *g_;
    place_status_row();
    speed = rage_mode ? 140 : 120;
    show_status_look();
    if (!(g.time_stop && !attacked)) body_anim_->speed_scale = g.enemy_time_scale;
    if (auto* fa = fight_animations()) fa->speed_scale = g.enemy_time_scale;
    publish();
    if (!g.enemy_block_all && !g.time_erase) decide();
    health_bar_->set_max_value(max_hp);
    health_bar_->set_value(health);
    if (g.time_erase) {
        set_ghost_period(1.0);
        // Started only when stopped, since a restart on each tick would keep it from ever running
        // out.
        if (ghost_timer->is_stopped()) ghost_timer->start();
    }
    walk();
    // Comes after walk() so that the dash and block poses replace the one walk() has just chosen.
    if (attacked) {
        dashed = false;
    } else if (dashed && !block_activate) {
        engine::AnimationPlayer* fa = fight_animations();
        if (fa && fa->current_animation() == move_name::kBigDashEnemy)
            body_anim_->play(look("Idle"));
    } else if (block_activate) {
        body_anim_->play(look("Block"));
    }
    turn();
    teleport_far();
    measure_bounds(g.top_enemy_block_position, g.bottom_enemy_block_positon);
    end_tests();
}

void VarkonEnemy::walk() {
    General& g = *g_;
    if (g.enemy_block_all || barrage_activate) {
        if (!attacked && !g.enemy_cutscene_activate) body_anim_->play(look("Idle"));
        return;
    }
    const Vec2 p = global_position();
    const auto far_of = [&](Vec2 a, Vec2 b) { return distance_to(a) > distance_to(b) ? a : b; };
    // Picks the side whose top point is nearer, then the farther of that side's two points. With
    // lt at 120, rt at 80 and rb at 95, the target is rb.
    const bool right_pair =
        distance_to(g.player_navigation_pos_lt) > distance_to(g.player_navigation_pos_rt);
    const Vec2 target = right_pair ? far_of(g.player_navigation_pos_rt, g.player_navigation_pos_rb)
                                   : far_of(g.player_navigation_pos_lt, g.player_navigation_pos_lb);
    const float dy = p.y - g.player_pos.y;
    double gap = distance_to(g.player_pos);
    // With 30 or more between them in height, the gap is measured to a point beyond the player, so
    // the boss does not stop right above or below. Standing 45 below gives 95 instead of 45, and
    // it walks on.
    if (dy <= -30 || dy >= 30)
        gap = distance_to(dy > 0 ? g.player_pos - Vec2{0, 50} : g.player_pos + Vec2{0, 30});
    const bool free = !attacked && !dashed && !block_activate && !attack_act && activate_angry;
    if (gap > 50 && free && !warning_activate && !g.is_invent_show && g.combo_timer.is_stopped() &&
        g.glush_enemy_timer.is_stopped()) {
        // speed / 100 is a whole division and gives 1 for both 120 and 140, so a boost of 50 adds
        // 50: 170, or 190 in rage, before the time scale.
        const double v =
            double(speed + speed / 100 * int64_t(g.enemy_speed_boost)) * g.enemy_time_scale;
        Vec2 d = target - p;
        const float len = std::hypot(d.x, d.y);
        // At the target itself the length is 0 and dividing by it would give no direction.
        if (len > 0) move_and_slide(d * float(v / len));
        body_anim_->play(look("Walk"));
    } else if (gap <= 50 && free && !g.time_stop) {
        body_anim_->play(look("Idle"));
    }
}

// Turning negates the x scale, so direct_text has to change with it; the text is what keeps the
// boss from flipping back on the next tick. Equal x leaves the facing alone.
void VarkonEnemy::turn() {
    const General& g = *g_;
    if (!activate_angry || dashed || g.enemy_block_all || !g.glush_enemy_timer.is_stopped() ||
        attack_act || g.time_stop)
        return;
    const float x = global_position().x;
    if (x > g.player_pos_start_erase.x && direct_text == "Right") {
        set_scale({-scale().x, scale().y});
        direct_text = "Left";
    } else if (x < g.player_pos_start_erase.x && direct_text == "Left") {
        set_scale({-scale().x, scale().y});
        direct_text = "Right";
    }
}

bool VarkonEnemy::free_of_moves() const {
    const General& g = *g_;
    return !attacked && !dashed && !block_activate && !attack_act && !warning_activate &&
           activate_angry && !g.is_invent_show && g.combo_timer.is_stopped() &&
           g.glush_enemy_timer.is_stopped();
}

// More than 500 away, a boss with nothing else to do dashes to the player instead of walking,
// except during its own time stop.
void VarkonEnemy::teleport_far() {
    const General& g = *g_;
    if (distance_to(g.player_pos_start_erase) > 500 && free_of_moves() && !g.enemy_time_stop)
        dash("TP_Player_Dash");
}

std::string VarkonEnemy::hit_animation(std::string_view core_name) const {
    return rage_mode ? std::string(core_name) + "High" : std::string(core_name);
}

}  // namespace game
