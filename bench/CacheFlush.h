#pragma once
// Pushes every line of the process's own memory (code and data, the shared
// libraries' included) out of every cache level, as a long sleep on this
// machine does: what a tick costs when nothing of it is cached any more,
// measured without the sleep's own noise.
#include <emmintrin.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

inline void flush_process_caches() {
    std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        unsigned long from = 0, to = 0;
        char perms[5] = {};
        if (std::sscanf(line.c_str(), "%lx-%lx %4s", &from, &to, perms) != 3) continue;
        // The kernel's own pages fault on a flush; unreadable ones hold nothing.
        if (perms[0] != 'r' || line.find("[v") != std::string::npos) continue;
        ranges.emplace_back(from, to);
    }
    for (auto [from, to] : ranges)
        for (uintptr_t p = from; p < to; p += 64) _mm_clflush(reinterpret_cast<const void*>(p));
    _mm_mfence();
}

}  // namespace bench
