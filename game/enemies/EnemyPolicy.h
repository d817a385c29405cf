#pragma once
// Where the enemies' combat core differs between the regular enemy, the
// bully, the night boss and the training dummy: every difference that is a
// number or a switch stands here, once, under the kind that has it; what
// differs as a whole procedure is an override of EnemyCore instead (the
// dummy's tick and foresight dodge, the boss's blows and rage looks). The
// regular enemy's values are the core's own.
#include <cstdint>

#include "game/enemies/Amount.h"

namespace game {

struct EnemyPolicy {
    const char* kind = "regular";

    // ---- Start --------------------------------------------------------------
    // Health from the enemy's row of the enemy table; the dummy starts at -1.
    bool health_from_table = true;

    // ---- Hit intake ---------------------------------------------------------
    // Hits are refused during the boss's time stop, a cutscene and the
    // finisher's warning (the lower box also while hidden); the dummy takes all.
    bool intake_gate = true;
    // Hits open the evasion window that shortens the hit-stun; not the dummy.
    bool evasion_window = true;
    // Knockbacks, hops and throws switch the hurt boxes off; not the dummy's.
    bool hurt_boxes_off_in_moves = true;
    // One step of the spinning nail's series; the dummy takes the ball's 0.8.
    Amount spin_nail_step = real(0.5);
    // The wind symbol on the feet; the dummy takes 4, the boss 2.
    Amount wind_amount = whole(5);

    // ---- Damage -------------------------------------------------------------
    // The damage_boost part of each loss; the dummy has none.
    bool damage_boost = true;
    // Losses count into the fight counters; the dummy's into all_damage_tren.
    bool fight_counters = true;
    // The hit-stun runs on General's combo_timer; the dummy's is `attacked` alone.
    bool hit_stun_timer = true;
    // A knockback goes the way the player faces; the dummy's the way the
    // player's last shot flew (pre_bullet_direct).
    bool knockback_from_last_shot = false;
    // A hit of 0 px still keys a knockback (off a wall it moves back); the
    // dummy's only: the core starts its recovery instead.
    bool knockback_at_zero = false;
    // The hop, pull and throw need the enemy free (no freeze, stun, series,
    // warning or time stop); the dummy moves whenever no time stop was waited out.
    bool move_needs_free_enemy = true;
    // An enemy cutscene ends every running series; not on the dummy.
    bool cutscene_ends_series = true;
    // The chop turns the dummy toward the player before its time-stop wait;
    // the core turns after it.
    bool chop_turns_first = false;
    // The chop freezes the enemy for 5 s; not the dummy.
    bool chop_freezes = true;

    // ---- Keyed moves --------------------------------------------------------
    // Every dash kind; the dummy runs only the hop, the pull and the throw.
    bool all_dash_kinds = true;
    // A dash waits for no stun, series, warning or time stop on the dummy:
    // only the freeze flag and a time erase refuse it there.
    bool full_dash_gate = true;
    // The hop and the throw measure their top room from the enemy's top bound;
    // the dummy from the player's (the training arena sets no other).
    bool moves_measure_player_top = false;
    // The pull lands on the player's left when the player stands this far to
    // the right of the enemy, else on its right; the dummy's margin is 0.
    float pull_side_margin = 20;
    // After-images of the back and vertical dashes and of a time erase; not the dummy.
    bool dash_ghosts = true;
    // The leap away that leaves after-images: the back dash; the boss's long leap.
    const char* ghost_leap = "BigDashEnemyBack";
    // The turn waits out a stun, a time stop and an own attack; the dummy's does not.
    bool turn_gated = true;

    // ---- Freezes and the Enemy interface ------------------------------------
    // A running freeze raises enemy_block_all every tick; the dummy's never does.
    bool freeze_holds = true;
    // The bomb's detonation freezes for 2 s; not the dummy.
    bool detonation_freezes = true;
    // The cold's end also gives time its own speed back; only the dummy's.
    bool cold_end_resets_time_scale = false;
    // pre_attack and pre_bullet may block or dodge; the dummy lacks both.
    bool reacts_to_warnings = true;
    // The 30 s freeze of the third time stop; the dummy lacks it.
    bool pf_time_stop_freezes = true;
    // A thrown knife that reaches the player hurts; the bully and the dummy throw none.
    bool knife_hurts = true;

    // ---- Blows on the player ------------------------------------------------
    // Attack kind 4 throws a knife; the bully throws none.
    bool throws_knives = true;
    // Attack kinds 1 up to this one are the combo blow: 1, the bully's 1 to 3.
    int64_t last_blow_id = 1;
    // The combo blow and the finisher: 1.5 and 3, the bully's 3 and 6.
    Amount blow_amount = real(1.5);
    Amount finisher_amount = whole(3);
    // The attack step refuses while the enemy is frozen; the bully's does not
    // (its decision loop tests the freeze itself).
    bool attack_gate_tests_freeze = true;
    // After its warning the bully's finisher tests again that it is free and
    // within 100 px of the player before it dashes; the regular enemy dashes.
    bool finisher_rechecks = false;
    // An attack dash starts the second animation player's cue; the bully's
    // only when that player is idle.
    bool dash_cue_only_when_idle = false;

    static const EnemyPolicy& regular();
    static const EnemyPolicy& bully();
    static const EnemyPolicy& boss();
    static const EnemyPolicy& training_dummy();
};

}  // namespace game
