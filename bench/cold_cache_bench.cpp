// What a 16 ms sleep costs any code on this machine, the game aside: one
// fixed piece of work (a walk through a shuffled ring of cache lines, as a
// tick walks nodes scattered over the heap) timed back to back and paced at
// 60 Hz exactly as tick_bench paces the game. The paced/hot ratio of the
// medians is the floor a paced tick cannot go under, whatever the game does;
// arg: the ring's size in KiB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "bench/Pacer.h"
#include "bench/Percentiles.h"

namespace {

using Clock = std::chrono::steady_clock;

struct alignas(64) Line {
    uint32_t next = 0;
    uint32_t value = 0;
};

std::vector<Line> shuffled_ring(size_t kib) {
    std::vector<Line> ring(kib * 1024 / sizeof(Line));
    std::vector<uint32_t> order(ring.size());
    std::iota(order.begin(), order.end(), 0u);
    std::shuffle(order.begin() + 1, order.end(), std::mt19937(7));
    for (size_t i = 0; i < order.size(); ++i) {
        ring[order[i]].next = order[(i + 1) % order.size()];
        ring[order[i]].value = uint32_t(i);
    }
    return ring;
}

double walk_us(const std::vector<Line>& ring, uint64_t& sink) {
    const auto start = Clock::now();
    uint32_t at = 0;
    uint64_t sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        sum += ring[at].value;
        at = ring[at].next;
    }
    sink += sum;
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_ColdCache(benchmark::State& state) {
    const auto ring = shuffled_ring(size_t(state.range(0)));
    uint64_t sink = 0;
    std::vector<double> hot, paced;
    for (int i = 0; i < 600; ++i) hot.push_back(walk_us(ring, sink));
    bench::Pacer pacer;
    for (auto _ : state) {
        pacer.wait();
        paced.push_back(walk_us(ring, sink));
    }
    benchmark::DoNotOptimize(sink);
    bench::report_percentiles(state, paced);
    std::sort(hot.begin(), hot.end());
    const double hot_p50 = hot[hot.size() / 2];
    state.counters["hot_p50_us"] = hot_p50;
    state.counters["paced_over_hot"] = state.counters["p50_us"] / hot_p50;
}
BENCHMARK(BM_ColdCache)->Arg(64)->Arg(256)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
