#include "engine/app/LaunchSeed.h"

#include <chrono>
#include <random>

namespace engine {

namespace {
// Spreads readings that differ in a few low bits (clock ticks a nanosecond
// apart) over the whole seed.
uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}
}  // namespace

uint64_t launch_entropy() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    uint64_t reading = uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    try {
        std::random_device device;
        reading ^= (uint64_t(device()) << 32) | device();
    } catch (const std::exception&) {
        // The clock alone still differs from launch to launch.
    }
    return reading;
}

uint64_t launch_seed(std::optional<uint64_t> chosen, const std::function<uint64_t()>& entropy) {
    return chosen ? *chosen : mix(entropy());
}

}  // namespace engine
