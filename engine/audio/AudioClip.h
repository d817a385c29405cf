#pragma once
// A sound or tune as a backend loaded it. Every backend knows its length, so
// a player can tell when it ends without hearing it.
#include <cstddef>

namespace engine {

struct AudioClip {
    explicit AudioClip(double length_seconds) : length(length_seconds) {}
    virtual ~AudioClip() = default;
    // The memory its samples take (0 for a clip streamed from its file).
    virtual size_t bytes() const { return 0; }
    double length;
};

}  // namespace engine
