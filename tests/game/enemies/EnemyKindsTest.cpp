// Where the regular enemy, the bully, the training dummy and the night boss
// differ in the combat core they share: one row per difference, each kind's
// value beside it. A value the table does not expect is a kind that drifted.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "game/enemies/EnemyPolicy.h"

namespace test {
namespace {

using game::EnemyPolicy;

// Every value is turned into text by `value`, so flags, amounts, numbers and names fit one table
// and are compared in one way. The four texts after it are what each kind must give.
struct Difference {
    const char* what;
    std::function<std::string(const EnemyPolicy&)> value;
    const char* regular;
    const char* bully;
    const char* dummy;
    const char* boss;
};

std::string yes(bool b) {
    return b ? "yes" : "no";
}
// Whole and real amounts are told apart by a suffix, because the core rounds them differently: a
// whole 3 halved is 1, a real 3 halved is 1.5. So 3 reads "3" as a whole amount and "3 real" as a
// real one, and a change of type alone fails the table.
std::string amount(game::Amount a) {
    std::ostringstream s;
    s << a.value << (a.whole ? "" : " real");
    return s.str();
}

// A member's name cannot be passed to a function, so a macro builds the reader for a yes-or-no
// field. It is undefined right after the table to keep the short name from spreading.
#define FLAG(field) [](const EnemyPolicy& p) { return yes(p.field); }

// The columns run regular, bully, dummy, boss, in the order of the struct's fields; two texts
// swapped in a row would still compile and test the wrong kinds. The pull margin is cut to an int
// before it becomes text, so it reads "20" and not "20.000000", and a change in its fraction alone
// would go unnoticed. A new policy field is covered only once it has a row here.
const Difference kDifferences[] = {
    {"health from the enemy table", FLAG(health_from_table), "yes", "yes", "no", "yes"},
    {"hurt boxes gated", FLAG(intake_gate), "yes", "yes", "no", "yes"},
    {"evasion window", FLAG(evasion_window), "yes", "yes", "no", "yes"},
    {"hurt boxes off in knockbacks", FLAG(hurt_boxes_off_in_moves), "yes", "yes", "no", "yes"},
    {"spinning nail step", [](const EnemyPolicy& p) { return amount(p.spin_nail_step); },
     "0.5 real", "0.5 real", "0.8 real", "0.5 real"},
    {"wind symbol", [](const EnemyPolicy& p) { return amount(p.wind_amount); }, "5", "5", "4", "2"},
    {"damage boost", FLAG(damage_boost), "yes", "yes", "no", "yes"},
    {"fight counters", FLAG(fight_counters), "yes", "yes", "no", "yes"},
    {"hit-stun timer", FLAG(hit_stun_timer), "yes", "yes", "no", "yes"},
    {"knockback by the last shot", FLAG(knockback_from_last_shot), "no", "no", "yes", "no"},
    {"knockback of 0 px keyed", FLAG(knockback_at_zero), "no", "no", "yes", "no"},
    {"hop, pull, throw need a free enemy", FLAG(move_needs_free_enemy), "yes", "yes", "no", "yes"},
    {"cutscene ends series", FLAG(cutscene_ends_series), "yes", "yes", "no", "yes"},
    {"chop turns before its wait", FLAG(chop_turns_first), "no", "no", "yes", "no"},
    {"chop freezes", FLAG(chop_freezes), "yes", "yes", "no", "yes"},
    {"every dash kind", FLAG(all_dash_kinds), "yes", "yes", "no", "yes"},
    {"full dash gate", FLAG(full_dash_gate), "yes", "yes", "no", "yes"},
    {"moves measure the player's top", FLAG(moves_measure_player_top), "no", "no", "yes", "no"},
    {"pull side margin",
     [](const EnemyPolicy& p) { return std::to_string(int(p.pull_side_margin)); }, "20", "20", "0",
     "20"},
    {"dash ghosts", FLAG(dash_ghosts), "yes", "yes", "no", "yes"},
    {"leap with after-images", [](const EnemyPolicy& p) { return std::string(p.ghost_leap); },
     "BigDashEnemyBack", "BigDashEnemyBack", "BigDashEnemyBack", "BigDashEnemy"},
    {"turn gated", FLAG(turn_gated), "yes", "yes", "no", "yes"},
    {"freeze holds the enemy", FLAG(freeze_holds), "yes", "yes", "no", "yes"},
    {"detonation freezes", FLAG(detonation_freezes), "yes", "yes", "no", "yes"},
    {"cold's end resets the time scale", FLAG(cold_end_resets_time_scale), "no", "no", "yes", "no"},
    {"reacts to warnings", FLAG(reacts_to_warnings), "yes", "yes", "no", "yes"},
    {"third time stop freezes", FLAG(pf_time_stop_freezes), "yes", "yes", "no", "yes"},
    {"a knife that reaches the player hurts", FLAG(knife_hurts), "yes", "no", "no", "yes"},
    {"throws knives", FLAG(throws_knives), "yes", "no", "no", "yes"},
    {"last combo blow id", [](const EnemyPolicy& p) { return std::to_string(p.last_blow_id); }, "1",
     "3", "1", "1"},
    {"combo blow", [](const EnemyPolicy& p) { return amount(p.blow_amount); }, "1.5 real", "3",
     "1.5 real", "1.5 real"},
    {"finisher", [](const EnemyPolicy& p) { return amount(p.finisher_amount); }, "3", "6", "3",
     "3"},
    {"attack step tests the freeze", FLAG(attack_gate_tests_freeze), "yes", "no", "yes", "yes"},
    {"finisher checks again", FLAG(finisher_rechecks), "no", "yes", "no", "no"},
    {"dash cue only when idle", FLAG(dash_cue_only_when_idle), "no", "yes", "no", "no"},
};

#undef FLAG

TEST(EnemyKinds, EachDifferenceOfTheSharedCore) {
    for (const Difference& d : kDifferences) {
        // The trace names the row in a failure, since the compared texts are often just "yes" and
        // "no".
        SCOPED_TRACE(d.what);
        // The left side is a std::string, so the comparison is by content and not by pointer.
        // EXPECT lets the remaining kinds and rows run after a mismatch, so one run lists every
        // value that drifted.
        EXPECT_EQ(d.value(EnemyPolicy::regular()), d.regular);
        EXPECT_EQ(d.value(EnemyPolicy::bully()), d.bully);
        EXPECT_EQ(d.value(EnemyPolicy::training_dummy()), d.dummy);
        EXPECT_EQ(d.value(EnemyPolicy::boss()), d.boss);
    }
}

}  // namespace
}  // namespace test
