// Keyed moves: every dash, hop, pull and throw rewrites the keys of track 0 of
// one animation of the arena's FightAnimations and plays it; the callbacks of
// those animations; the after-images; the turn toward the player.
#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Timer.h"
#include "game/enemies/EnemyCore.h"
#include "game/enemies/EnemyNames.h"
#include "game/state/General.h"

namespace game {

using engine::Vec2;

namespace {

// Room kept between the end of a move and an arena bound.
constexpr float kWallGap = 35;

// The moves that hits key: the pull plays DamageDefault, the hop JumpEnemy and the throw
// BigJumpEnemy. The start and finish callbacks both ask here, so what one switches off the other
// restores.
bool is_knockback_family(const std::string& name) {
    return name == move_name::kDamageDefault || name == move_name::kJumpEnemy ||
           name == move_name::kBigJumpEnemy;
}

// The enemy's own dashes, which dash refuses while another one runs and puts off while the enemy
// is being hit.
bool is_dash_family(std::string_view kind) {
    return kind == dash_kind::kAttackDash || kind == dash_kind::kBackDash ||
           kind == dash_kind::kUpDash || kind == dash_kind::kAggresiveDash;
}

// Moves forced on the enemy by a hit; they pass the dashed and attacked tests in dash, so they can
// cut into a dash.
bool is_hit_move(std::string_view kind) {
    return kind == dash_kind::kJumpTreeDash || kind == dash_kind::kGarpun ||
           kind == dash_kind::kMundrelUpDash;
}

}  // namespace

// The full gate leaves out the time erase, which dash tests itself straight afterwards.
bool EnemyCore::dash_gate_open() const {
    const General& g = *g_;
    if (!policy_->full_dash_gate) return !g.enemy_block_all && !g.time_erase;
    return !g.enemy_block_all && g.glush_enemy_timer.is_stopped() && !passive_damage_running &&
           !warning_activate && !g.time_stop;
}

// False means refused or an unknown kind. True means the move was started or, for a dash put off
// by a hit, only promised: key_dash may still fail later, and its result is not passed on.
bool EnemyCore::dash(const std::string& kind) {
    if (!g_ || !body_anim_) return false;
    const General& g = *g_;
    const bool dash_family = is_dash_family(kind);
    if (!dash_family && !is_hit_move(kind)) return false;
    if (dash_family && !policy_->all_dash_kinds) return false;
    if (!dash_gate_open()) return false;
    if (block_activate || g.time_erase) return false;
    if (dash_family && dashed) return false;
    if (dash_family && attacked) {
        // A dash asked while the enemy is being hit starts where the running
        // move leaves it, whatever has changed meanwhile.
        dash_after_hit(kind);
        return true;
    }
    return key_dash(kind);
}

// The kind is taken by value because the coroutine outlives the caller's string. Without a running
// move it goes straight to key_dash, which reads the position only then.
engine::Task<> EnemyCore::dash_after_hit(std::string kind) {
    engine::AnimationPlayer* fa = fight_animations();
    if (fa && fa->is_playing()) co_await fa->animation_finished;
    key_dash(kind);
}

// Has to run before the dist_enemy_ fields are read, or a move would be planned with the room of
// an earlier position.
void EnemyCore::refresh_bounds() {
    const General& g = *g_;
    if (policy_->moves_measure_player_top)
        measure_bounds(g.top_block_position, g.bottom_block_positon);
    else
        measure_bounds(g.top_enemy_block_position, g.bottom_enemy_block_positon);
}

// Gives the end coordinate on one axis; sign is the direction of travel. From 500 toward a bound
// at 600, a distance of 80 needs 115 px but has 100, so the move ends at 565; with the bound at
// 620 it ends at 580. Nearer than 35 px to the bound, the end lies behind the start and the enemy
// moves back.
float EnemyCore::end_along(float from, float room, float distance, float bound, float sign) const {
    if (room < distance + kWallGap) return bound - sign * kWallGap;
    return from + sign * distance;
}

// Works out the whole move first: animation, keys, ghost period and freeze. Nothing is changed on
// the animation or the timers until the kind is known, and a false result leaves the running move
// alone.
bool EnemyCore::key_dash(const std::string& kind) {
    General& g = *g_;
    refresh_bounds();
    const Vec2 p = global_position();
    const float facing = direct_text == "Left" ? -1.0f : 1.0f;
    auto horizontal = [&](float sign, float distance) {
        const float room = sign > 0 ? dist_enemy_r.x : dist_enemy_l.x;
        const float bound = sign > 0 ? g.right_block_position.x : g.left_block_position.x;
        return Vec2{end_along(p.x, room, distance, bound, sign), p.y};
    };
    // The limits passed in are the rise plus the 35 px of wall room: 35 and 70, 100 and 135.
    // Heights grow downward: from y 300 under a top bound at 250, a rise of 35 has only 50 px and
    // peaks at 285; with the bound at 220 it peaks at 265.
    auto top_of_arc = [&](float rise, float limit) {
        const float top = policy_->moves_measure_player_top ? g.top_block_position.y
                                                            : g.top_enemy_block_position.y;
        return dist_enemy_t.y < limit ? top + kWallGap : p.y - rise;
    };
    const char* move = nullptr;
    std::vector<Vec2> keys;
    double ghost_period = 0;
    double freeze = 0;
    if (kind == dash_kind::kAttackDash) {
        move = move_name::kDashEnemy;
        keys = {p, horizontal(facing, 65)};
        ghost_period = 0.025;
    } else if (kind == dash_kind::kAggresiveDash) {
        move = move_name::kAggresiveDashEnemy;
        keys = {p, horizontal(facing, 100)};
        ghost_period = 0.025;
    } else if (kind == dash_kind::kBackDash) {
        move = move_name::kBigDashEnemyBack;
        keys = {p, horizontal(-facing, 100)};
        ghost_period = 0.025;
        freeze = 0.5;
    } else if (kind == dash_kind::kUpDash) {
        move = move_name::kBigDashEnemyVert;
        // Dodges away from the player's height: up when the enemy stands higher, down when it is
        // lower or level.
        const bool up = p.y < g.player_pos.y;
        const float room = up ? dist_enemy_t.y : dist_enemy_b.y;
        // The enemy's own bounds fit here because the one policy that measures by the player's has
        // all_dash_kinds off and never gets to this dash.
        const float bound = up ? g.top_enemy_block_position.y : g.bottom_enemy_block_positon.y;
        keys = {p, Vec2{p.x, end_along(p.y, room, 80, bound, up ? -1.0f : 1.0f)}};
        ghost_period = 0.05;
        freeze = 0.5;
    } else if (kind == dash_kind::kJumpTreeDash) {
        move = move_name::kJumpEnemy;
        const Vec2 top{p.x, top_of_arc(35, 70)};
        // Four keys: rise, hang at the top, and come down where it started.
        keys = {p, top, top, p};
    } else if (kind == dash_kind::kGarpun) {
        move = move_name::kDamageDefault;
        const Vec2 pl = g.player_pos;
        // With a margin of 20, an enemy at 200 and a player at 300 put the landing at 235, on the
        // player's left. An enemy at 290 is only 10 px off, so it lands at 365, on the right.
        const bool player_right = pl.x - p.x > policy_->pull_side_margin;
        keys = {p, Vec2{player_right ? pl.x - 65 : pl.x + 65, pl.y}};
    } else if (kind == dash_kind::kMundrelUpDash) {
        move = move_name::kBigJumpEnemy;
        // The throw goes away from the player; an enemy exactly level with the player in x goes
        // right.
        const float side = p.x < g.player_pos.x ? -1.0f : 1.0f;
        const float room = side > 0 ? dist_enemy_r.x : dist_enemy_l.x;
        const float bound = side > 0 ? g.right_block_position.x : g.left_block_position.x;
        // Short of room the throw ends 35 px inside the bound, its middle keys
        // at a half and three quarters of the way, as with room to spare.
        const float reach = room >= 435 ? 400 : (bound - side * kWallGap - p.x) * side;
        const float high = top_of_arc(100, 135);
        // Reach is positive to either side. From x 500 toward a bound at 800 the room of 300 is
        // under 435, so the reach is 265 and the keys stand at 500, 632.5, 698.75 and 765. With
        // room to spare they are 500, 700, 800 and 900.
        keys = {p, Vec2{p.x + side * reach * 0.5f, high}, Vec2{p.x + side * reach * 0.75f, high},
                Vec2{p.x + side * reach, p.y}};
    } else {
        return false;
    }
    // The keys must be in place before the move plays, and a missing animation ends the dash here,
    // before any freeze begins.
    if (!write_keys(move, keys)) return false;
    // Slowed time spreads the after-images: 0.025 s at a time scale of 0.5 becomes 0.05 s.
    if (ghost_period > 0) set_ghost_period(ghost_period / g.enemy_time_scale);
    play_move(move);
    if (freeze > 0) start_freeze(freeze);
    return true;
}

// Changes the values only, so the animation keeps its own key times. Keys beyond the shorter of
// the two lists are left as they were, with whatever an earlier move wrote there.
bool EnemyCore::write_keys(const char* animation, const std::vector<Vec2>& keys) {
    engine::AnimationPlayer* fa = fight_animations();
    engine::Animation* a = fa ? fa->animation(animation) : nullptr;
    if (!a || a->track_count() == 0) return false;
    engine::AnimationTrack& track = a->track(0);
    for (size_t i = 0; i < keys.size() && i < track.key_count(); ++i)
        track.set_key_value(i, keys[i]);
    return true;
}

// Call it only after write_keys succeeded, which proves the player exists; it is not tested here.
void EnemyCore::play_move(const char* animation) {
    engine::AnimationPlayer* fa = fight_animations();
    // Rekeyed while it plays, the move starts over from its new first key.
    if (fa->current_animation() == animation) fa->stop();
    fa->play(animation);
}

void EnemyCore::on_fight_animation_started(const std::string& name) {
    General& g = *g_;
    // A hit that moves the enemy ends its own attack: combo, attack and dash flags all fall, and
    // the cooldown starts over.
    if (is_knockback_family(name)) {
        kooldown_timer->start(2);
        combo_enabled = false;
        if (policy_->hurt_boxes_off_in_moves) set_hurt_boxes(false);
        attack_act = false;
        dashed = false;
        g.player_block_attack = false;
    } else if (name == move_name::kChopDamage) {
        combo_enabled = false;
        attack_act = false;
        dashed = false;
        g.player_block_attack = false;
    } else if (name == move_name::kDashEnemy || name == move_name::kAggresiveDashEnemy) {
        if (!policy_->dash_cue_only_when_idle || !cue_anim_->is_playing())
            cue_anim_->play("DefaultDamage");
        dashed = true;
        attack_act = true;
    } else if (name == move_name::kBigDashEnemyBack || name == move_name::kBigDashEnemy) {
        dashed = true;
        body_anim_->play("Idle");
        dash_sound_->play();
    }
}

// Undoes what the start callback set. The chop clears attacked at once, while the knockback family
// leaves that to knockback_end, which may have to wait.
void EnemyCore::on_fight_animation_finished(const std::string& name) {
    General& g = *g_;
    if (is_knockback_family(name)) {
        if (policy_->hurt_boxes_off_in_moves) set_hurt_boxes(true);
        knockback_end();
    } else if (name == move_name::kChopDamage) {
        dashed = false;
        attacked = false;
        g.player_block_attack = false;
    } else if (name == move_name::kDashEnemy || name == move_name::kAggresiveDashEnemy) {
        dashed = false;
        attack_act = false;
    } else if (name == move_name::kBigDashEnemyBack || name == move_name::kBigDashEnemy ||
               name == move_name::kBigDashEnemyVert) {
        dashed = false;
    }
}

// Keeps attacked up as long as a barrage or a damage series goes on, although the move itself is
// over; a block waiting in block_for_a_while is held as long.
engine::Task<> EnemyCore::knockback_end() {
    co_await engine::poll_while(*this,
                                [this] { return g_->barrage_activate || passive_damage_running; });
    dashed = false;
    attacked = false;
    g_->player_block_attack = false;
}

void EnemyCore::set_ghost_period(double seconds) {
    ghost_timer->wait_time = seconds;
}

// The timer does not know why it ticks, so the playing move decides: any tick in a time erase or
// vertical dash leaves an image, the policy's leap only while dashed is up and no hit has come in.
void EnemyCore::on_ghost_timeout() {
    if (!policy_->dash_ghosts || !g_) return;
    engine::AnimationPlayer* fa = fight_animations();
    const std::string move = fa ? fa->current_animation() : std::string();
    const bool ghost = g_->time_erase || move == move_name::kBigDashEnemyVert ||
                       (move == policy_->ghost_leap && dashed && !attacked);
    if (!ghost) return;
    const bool left = direct_text == "Left";
    spawn(effect_scene::kDashGhostEffectEnemy, parent(), global_position(), 0,
          [left](engine::Node& n) {
              if (auto* s = dynamic_cast<engine::Node2D*>(&n))
                  s->set_scale({left ? -1.0f : 1.0f, s->scale().y});
          });
}

// Turning negates the x scale, so direct_text must agree with its sign; the text test is what
// stops a second flip on the next call. An enemy at 300 facing Right turns Left for a player at
// 200, then stays. At equal x it keeps its side.
void EnemyCore::povorot_reset() {
    if (!g_) return;
    const General& g = *g_;
    if (policy_->turn_gated && (!g.glush_enemy_timer.is_stopped() || g.time_stop || attack_act))
        return;
    const float x = global_position().x;
    if (x > g.player_pos.x && direct_text != "Left") {
        set_scale({-scale().x, scale().y});
        direct_text = "Left";
    } else if (x < g.player_pos.x && direct_text != "Right") {
        set_scale({-scale().x, scale().y});
        direct_text = "Right";
    }
}

}  // namespace game
