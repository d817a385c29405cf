#pragma once
// Per-run timings of a benchmark as counters: the median, the 99th
// percentile and the slowest, in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

inline void report_percentiles(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters["p50_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters["max_us"] = us.back();
}

}  // namespace bench
