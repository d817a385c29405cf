#pragma once
// The seed a run draws every random number from: the one --seed names, else
// a fresh one for each launch, so music order and every roll differ.
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// A reading that differs from launch to launch: the system's random device
// mixed with the wall clock (a device that cannot be read leaves the clock).
uint64_t launch_entropy();

// `chosen` when given; otherwise a seed made from one reading of `entropy`.
uint64_t launch_seed(std::optional<uint64_t> chosen,
                     const std::function<uint64_t()>& entropy = launch_entropy);

}  // namespace engine
