/*
 * Once its node is ready, moves the game's General away from its declared state, starts timers on
 * it and records the tick, giving a scene change something to reset or keep.
 */
#include "tests/game/flow/StateRaiser.h"

#include "engine/core/SceneTree.h"
#include "tests/game/flow/ResetMembers.h"

namespace test {

ENGINE_REGISTER(StateRaiser) {}

// Static, so the tick outlives the node; it reads 0 until a first raise.
uint64_t& StateRaiser::raised_at() {
    static uint64_t tick = 0;
    return tick;
}

void StateRaiser::ready() {
    game::General* g = game::General::find(*tree());
    if (!g) return;
    // Inverting the declared value, not the current one, makes a repeat harmless: a flag declared
    // false ends up true either way.
    const game::General declared;
    auto invert = [&](const auto& flags) {
        for (const auto& f : flags) g->*f.member = !(declared.*f.member);
    };
    invert(kResetFlags);
    invert(kKeptFlags);
    g->enemy_time_scale = 0.25;
    g->enemy_current_status = {5, 6};
    g->count_default_hit = 2.4;
    // A stun timer left on the old arena's nodes went with them.
    auto start = [&](engine::TimerRef& t, const char* name, double seconds, engine::Node& owner) {
        if (!t) t = g->make_timer(name);
        t->one_shot = true;
        game::General::attach_timer(t, owner);
        t.start(seconds);
    };
    start(g->glush_enemy_timer, "glush_enemy_timer", 1.0, *this);
    start(g->combo_enemy_timer, "combo_enemy_timer", 3.0, *g);
    start(g->timer_spin, "timer_spin", 5.0, *g);
    start(g->parirovanie, "parirovanie", 5.0, *g);
    raised_at() = tree()->ticks();
}

}  // namespace test
