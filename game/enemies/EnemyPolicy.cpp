/*
 * Builds the four sets of values that steer the shared combat core. Each builder starts from a
 * default EnemyPolicy, which holds the regular enemy's values, and writes only what differs, so a
 * changed default reaches every kind that does not set that field. The accessors return a const
 * reference to a local static, built on the first call and shared by all callers.
 */
#include "game/enemies/EnemyPolicy.h"

namespace game {

namespace {

EnemyPolicy make_bully() {
    EnemyPolicy p;
    p.kind = "bully";
    p.knife_hurts = false;
    p.throws_knives = false;
    p.last_blow_id = 3;
    p.blow_amount = whole(3);
    p.finisher_amount = whole(6);
    p.attack_gate_tests_freeze = false;
    p.finisher_rechecks = true;
    p.dash_cue_only_when_idle = true;
    return p;
}

EnemyPolicy make_boss() {
    EnemyPolicy p;
    p.kind = "boss";
    p.wind_amount = whole(2);
    // Compared as text with the playing animation in on_ghost_timeout, so it must spell a move
    // name exactly. Replacing the default means the boss's back dash leaves images only during a
    // time erase.
    p.ghost_leap = "BigDashEnemy";
    return p;
}

EnemyPolicy make_training_dummy() {
    EnemyPolicy p;
    p.kind = "training dummy";
    p.health_from_table = false;
    p.intake_gate = false;
    p.evasion_window = false;
    p.hurt_boxes_off_in_moves = false;
    p.spin_nail_step = real(0.8);
    p.wind_amount = whole(4);
    p.damage_boost = false;
    p.fight_counters = false;
    p.hit_stun_timer = false;
    p.knockback_from_last_shot = true;
    p.knockback_at_zero = true;
    p.move_needs_free_enemy = false;
    p.cutscene_ends_series = false;
    p.chop_turns_first = true;
    p.chop_freezes = false;
    p.all_dash_kinds = false;
    p.full_dash_gate = false;
    p.moves_measure_player_top = true;
    p.pull_side_margin = 0;
    p.dash_ghosts = false;
    p.turn_gated = false;
    p.freeze_holds = false;
    p.detonation_freezes = false;
    p.cold_end_resets_time_scale = true;
    p.reacts_to_warnings = false;
    p.pf_time_stop_freezes = false;
    p.knife_hurts = false;
    p.throws_knives = false;
    return p;
}

}  // namespace

const EnemyPolicy& EnemyPolicy::regular() {
    static const EnemyPolicy p;
    return p;
}

const EnemyPolicy& EnemyPolicy::bully() {
    static const EnemyPolicy p = make_bully();
    return p;
}

const EnemyPolicy& EnemyPolicy::boss() {
    static const EnemyPolicy p = make_boss();
    return p;
}

const EnemyPolicy& EnemyPolicy::training_dummy() {
    static const EnemyPolicy p = make_training_dummy();
    return p;
}

}  // namespace game
