// A whole fight with the night boss in its own arena, HUD and cameras and
// all, simulated headless at full speed: the player stands and strikes by
// script (a Zezid blow on the boss's upper hurt box every 0.4 s), the boss
// fights back with every attack its loop chooses, from the first tick to the
// win screen's rewards. Each run is one fight with a fixed seed. Counters:
// how many times faster than real time the fight runs (the median of the
// runs), the simulated length of a fight, and the busiest tick in
// microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/scene/SceneLibrary.h"
#include "game/boss/VarkonEnemy.h"
#include "game/state/General.h"
#include "tests/support/GameHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_BossFight(benchmark::State& state) {
    test::use_test_assets();
    std::vector<double> speed;
    double busiest_us = 0;
    double fight_s = 0;
    for (auto _ : state) {
        state.PauseTiming();
        test::GameHarness h;
        game::General& g = *game::General::find(h.tree());
        h.tree().set_current_scene(
            engine::SceneLibrary::instantiate("GeneralGameScenes/VarkonEnemyArena"));
        h.step();
        auto* boss = h.node_as<game::VarkonEnemy>("YSorting/Enemy");
        boss->seed_draws(11);
        auto blow = std::make_unique<engine::Node>("Hit");
        blow->add_to_group("StandAttack");
        state.ResumeTiming();

        const auto start = Clock::now();
        uint64_t ticks = 0;
        uint64_t ended_at = 0;
        while (ticks < 60 * 600 && (ended_at == 0 || ticks < ended_at + 60 * 19)) {
            g.heart_points = 100;  // the scripted player outlasts the boss
            // The win screen takes the boss away: no blows once the fight is decided.
            if (ended_at == 0 && ticks % 24 == 0)
                boss->on_hurt_box_entered(blow.get(), game::HurtBox::Upper);
            const auto t0 = Clock::now();
            h.step();
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            busiest_us = std::max(busiest_us, us);
            ++ticks;
            if (ended_at == 0 && !boss->activate_angry) ended_at = ticks;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        fight_s = double(ticks) / 60.0;
        speed.push_back(fight_s / wall);
        state.PauseTiming();
        blow.reset();
        state.ResumeTiming();
    }
    std::sort(speed.begin(), speed.end());
    state.counters["x_real_time_median"] = speed[speed.size() / 2];
    state.counters["fight_s"] = fight_s;
    state.counters["busiest_tick_us"] = busiest_us;
}
BENCHMARK(BM_BossFight)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
