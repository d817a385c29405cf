// The decision loop of the enemies that fight back, and the fight's end.
#include "game/enemies/FightLoopEnemy.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Timer.h"
#include "game/state/General.h"
#include "game/state/SceneChange.h"
#include "game/state/SceneNames.h"

namespace game {

using engine::Vec2;

ENGINE_REGISTER(FightLoopEnemy) {
    cls.property("speed", &FightLoopEnemy::speed);
}

namespace {

float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

// Both limits are exclusive: a height difference of 29 is in the row, one of exactly 30 is not.
bool within_row(float enemy_y, float target_y) {
    const float dy = enemy_y - target_y;
    return -30 < dy && dy < 30;
}

}  // namespace

FightLoopEnemy::FightLoopEnemy(const EnemyPolicy& policy, const FightLoopRules& rules)
    : EnemyCore(policy), rules_(rules) {
    timer_knifes = make_child<engine::Timer>(3.0, true);
    timer_knifes->set_name("timer_knifes");
}

void FightLoopEnemy::ready() {
    EnemyCore::ready();
    // Without a body animation player the loop stays off; physics_process makes the same test
    // before it uses the pointer.
    if (!body_anim_) return;
    // melee_gate needs this timer stopped, so no combo starts in the first second.
    kooldown_timer->start(1.0);
    position_first = global_position();
}

int64_t FightLoopEnemy::draw_blow_count() {
    return random_.randi_range(rules_.fewest_blows, rules_.most_blows);
}

double FightLoopEnemy::draw_combo_end() {
    return random_.randf();
}

double FightLoopEnemy::draw_knife_roll() {
    return random_.randf();
}

// Measured to player_pos_start_erase, as in the row tests and face; walk judges its stopping
// distance by player_pos instead.
double FightLoopEnemy::distance_to_target() const {
    return length(g_->player_pos_start_erase - global_position());
}

void FightLoopEnemy::physics_process(double) {
    if (!body_anim_) return;
    core_upkeep();
    General& g = *g_;
    const double d = distance_to_target();
    // Between 100 and 250 the last speed is kept. An enemy that was 260 away still runs at
    // far_speed when 150 away, and drops to 120 once nearer than 100.
    if (d > 250 && !g.time_erase) speed = rules_.far_speed;
    if (d < 100) speed = 120;
    if (!g.enemy_block_all && !g.time_erase) decide();
    // activate_angry is cleared by win and lose, so after the fight's end the enemy just stands
    // idle.
    if (!activate_angry) body_anim_->play("Idle");
    if (!g.enemy_block_all)
        walk();
    else if (!attacked)
        body_anim_->play("Idle");
    face();
    fight_end();
    position_first = global_position();
}

// ---- Decisions ---------------------------------------------------------------

bool FightLoopEnemy::melee_gate() const {
    const General& g = *g_;
    return distance_to_target() < 80 &&
           within_row(global_position().y, g.player_pos_start_erase.y) &&
           kooldown_timer->is_stopped() && activate_angry && !g.is_invent_show && !block_activate &&
           !dashed && !attacked && g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped();
}

// The distances leave a band from 80 to 150 where neither gate opens and the enemy can only close
// in. Unlike melee_gate, this one does not look at attacked.
bool FightLoopEnemy::knife_gate() const {
    const General& g = *g_;
    return rules_.knives && distance_to_target() > 150 &&
           within_row(global_position().y, g.player_pos_start_erase.y) &&
           timer_knifes->is_stopped() && activate_angry && !g.is_invent_show && !block_activate &&
           !dashed && g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped();
}

void FightLoopEnemy::decide() {
    // An open melee gate ends the decision even when no combo may start, so a knife is never
    // rolled in the same tick.
    if (melee_gate()) {
        if (!combo_enabled && !warning_activate) combo();
        return;
    }
    if (!knife_gate()) return;
    if (!warning_activate) {
        const double r = draw_knife_roll();
        // A roll of 0.2 throws if attack_act is clear; 0.3 or more, or exactly 0, does not.
        if (0 < r && r < 0.3 && !attack_act) {
            body_anim_->play("Idle");
            attack(4);
        }
    }
    // The wait restarts whether or not a knife was thrown, and also when a warning kept the roll
    // from being drawn. A failed roll thus costs the same three seconds as a throw; without this
    // the roll would repeat on every tick the gate is open.
    timer_knifes->start(3.0);
    attack_id_start = 0;
}

// combo asks this again before each blow, since the player may have moved away, or a stun or block
// begun, while it was suspended. There is no row test here, so a combo already under way goes on
// when the player only leaves the row.
bool FightLoopEnemy::blow_free() const {
    const General& g = *g_;
    return distance_to_target() < 80 && !attacked && kooldown_timer->is_stopped() &&
           g.glush_enemy_timer.is_stopped() && g.combo_timer.is_stopped() && !block_activate &&
           !warning_activate && !g.enemy_block_all;
}

// Undoes the two flags that combo sets. A path that ends the combo without coming here would leave
// the player unable to attack and decide unable to start another combo.
void FightLoopEnemy::end_combo() {
    g_->player_block_attack = false;
    combo_enabled = false;
}

engine::Task<> FightLoopEnemy::combo() {
    General& g = *g_;
    // The count is drawn once, so it stays fixed while the loop is suspended between blows.
    const int64_t blows = draw_blow_count();
    // Set before the first suspension, so that decide, running on later ticks, does not start a
    // second combo over this one.
    combo_enabled = true;
    g.player_block_attack = true;
    bool cut = false;
    for (int64_t i = 0; i < blows; ++i) {
        if (!blow_free()) {
            cut = true;
            break;
        }
        body_anim_->play("Idle");
        attack(1);
        // The next blow waits first for the player's damage animation and then for the enemy's own
        // move. A missing player makes the condition false, so the combo goes on instead of
        // hanging.
        co_await engine::poll_while(*this, [this] {
            auto* pa = player_fight_animations();
            return pa && pa->is_playing() && pa->current_animation() == "PlayerDamage";
        });
        co_await engine::poll_while(*this, [this] {
            auto* fa = fight_animations();
            return fa && fa->is_playing();
        });
    }
    if (cut) {
        end_combo();
    } else {
        // One r serves both tests, so only a change in the player's block can change the answer.
        // With r at 0.4, a blocking player is not let go at first, but is if the block is dropped
        // within the 0.2 seconds.
        const double r = draw_combo_end();
        bool released = false;
        if (lets_go(r, g.blocked)) {
            end_combo();
            kooldown_timer->start(2.0);
            released = true;
        }
        co_await engine::wait(0.2);
        if (!lets_go(r, g.blocked)) {
            attack(5);
            // A refused finisher raises no warning; it must not leave the
            // player's attacks locked behind it.
            if (!warning_activate) end_combo();
        } else if (!released) {
            end_combo();
        }
    }
    // Cut, released and finished combos all reach this line, so the two seconds count from the
    // combo's real end, replacing the earlier start on the release path.
    kooldown_timer->start(2.0);
}

// ---- Movement and facing -----------------------------------------------------

void FightLoopEnemy::walk() {
    const General& g = *g_;
    const Vec2 p = global_position();
    auto d = [p](Vec2 marker) { return length(marker - p); };
    Vec2 target;
    // The two top markers alone choose the side: with lt 90 and rt 60 away the target is one of
    // the right markers. Equal distances choose the left.
    if (d(g.player_navigation_pos_lt) > d(g.player_navigation_pos_rt))
        target = d(g.player_navigation_pos_rt) > d(g.player_navigation_pos_rb)
                     ? g.player_navigation_pos_rt
                     : g.player_navigation_pos_rb;
    else
        target = d(g.player_navigation_pos_lt) > d(g.player_navigation_pos_lb)
                     ? g.player_navigation_pos_lt
                     : g.player_navigation_pos_lb;
    const Vec2 to = target - p;
    const float to_len = length(to);
    // Standing exactly on the marker gives length 0; the zero vector avoids a division by zero.
    const Vec2 direction = to_len > 0 ? Vec2{to.x / to_len, to.y / to_len} : Vec2{};

    const float dy = p.y - g.player_pos.y;
    // Outside the row the distance is taken to a point shifted past the player, so the enemy keeps
    // walking until the heights match. With the player at y 60 and the enemy straight below at y
    // 100, dy is 40, the point lies at y 10 and stop is 90 rather than 40, which is still above
    // the limit of 50.
    float stop = d(g.player_pos);
    if (dy < -30 || dy > 30)
        stop = dy > 0 ? d(g.player_pos - Vec2{0, 50}) : d(g.player_pos + Vec2{0, 30});

    const bool busy =
        attacked || dashed || block_activate || attack_act || warning_activate || g.is_invent_show;
    const bool stunned = !g.combo_timer.is_stopped() || !g.glush_enemy_timer.is_stopped();
    if (stop > 50 && !busy && activate_angry && !stunned) {
        const float v = float(speed * g.enemy_time_scale);
        move_and_slide({direction.x * v, direction.y * v});
        body_anim_->play("Walk");
    } else if (stop <= 50 && activate_angry && !attacked && !dashed && !block_activate &&
               !g.time_stop) {
        body_anim_->play("Idle");
    }
}

void FightLoopEnemy::face() {
    const General& g = *g_;
    if (!activate_angry || dashed || attack_act || g.enemy_block_all || g.time_stop ||
        !g.glush_enemy_timer.is_stopped())
        return;
    const float x = global_position().x;
    const float target = g.player_pos_start_erase.x;
    // The flip negates the current x scale, so direct_text has to change with it; otherwise the
    // enemy would mirror itself on every tick. Equal x positions keep the present facing.
    if (x > target && direct_text != "Left") {
        set_scale({-scale().x, scale().y});
        direct_text = "Left";
    } else if (x < target && direct_text != "Right") {
        set_scale({-scale().x, scale().y});
        direct_text = "Right";
    }
}

// ---- The fight's end -----------------------------------------------------------

void FightLoopEnemy::fight_end() {
    const General& g = *g_;
    // Each ending clears activate_angry, so at most one of the three runs. When both sides are at
    // 0 in the same tick, the first two tests fail and the third makes it a win.
    if (activate_angry && health <= 0 && g.heart_points > 0) win();
    if (activate_angry && g.heart_points <= 0 && health > 0) lose();
    if (activate_angry && health <= 0 && g.heart_points <= 0) win();
}

void FightLoopEnemy::win() {
    General& g = *g_;
    activate_angry = false;
    g.player_block_all = true;
    if (tree()) change_scene(*tree(), scenes::kWinScreen.path, kFadeBlack);
    // The reward is given before the save below, so that the save can include it.
    win_reward();
    g.save_save();
}

void FightLoopEnemy::lose() {
    General& g = *g_;
    activate_angry = false;
    g.player_block_all = true;
    if (tree()) change_scene(*tree(), scenes::kLoseScreen.path, kFadeBlack);
    // fight_end calls this with health above 0, so the mark goes to a fight lost with the enemy at
    // 5 health or less.
    if (health <= 5) g.acvivement_mark(36);
}

}  // namespace game
