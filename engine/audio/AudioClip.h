#pragma once
// A sound or tune as a backend loaded it. Every backend knows its length, so
// a player can tell when it ends without hearing it.
namespace engine {

struct AudioClip {
    explicit AudioClip(double length_seconds) : length(length_seconds) {}
    virtual ~AudioClip() = default;
    double length;
};

}  // namespace engine
