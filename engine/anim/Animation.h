#pragma once
// A named animation as data: a length in seconds, a loop flag and tracks. It
// knows nothing of playback; an AnimationPlayer holds and plays it.
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace engine {

class Animation final {
public:
    explicit Animation(std::string name = {}, double length = 1.0, bool loop = false)
        : length(length), loop(loop), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    double length;
    bool loop;

    size_t track_count() const { return tracks_.size(); }
    // Indices as added; references die when a track is added.
    AnimationTrack& track(size_t i) { return tracks_[i]; }
    const AnimationTrack& track(size_t i) const { return tracks_[i]; }
    AnimationTrack& add_track(AnimationTrack::Kind kind, std::string path,
                              std::string property = {});

private:
    std::string name_;
    std::vector<AnimationTrack> tracks_;
};

}  // namespace engine
