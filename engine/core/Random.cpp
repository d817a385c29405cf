#include "engine/core/Random.h"

#include <utility>

namespace engine {

int64_t Random::randi_range(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    std::uniform_int_distribution<int64_t> d(a, b);
    return d(gen_);
}

double Random::randf() {
    // 53 random bits keep the result strictly below 1.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

Random& Random::global() {
    static Random r;
    return r;
}

}  // namespace engine
