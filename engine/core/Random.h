#pragma once
// The one seeded random source of the simulation; tests and --seed fix it.
#include <cstdint>
#include <random>

namespace engine {

class Random final {
public:
    explicit Random(uint64_t seed = 0x7u) : gen_(seed) {}

    void seed(uint64_t s) { gen_.seed(s); }
    // A whole number in a..b, both ends included (a > b swaps them).
    int64_t randi_range(int64_t a, int64_t b);
    // A real in [0, 1).
    double randf();
    double randf_range(double a, double b) { return a + (b - a) * randf(); }

    // The process-wide source every script draws from.
    static Random& global();

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
