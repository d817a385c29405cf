/*
 * Appends a track; the returned reference holds only until the next track is added.
 */
#include "engine/anim/Animation.h"

namespace engine {

AnimationTrack& Animation::add_track(AnimationTrack::Kind kind, std::string path,
                                     std::string property) {
    return tracks_.emplace_back(kind, std::move(path), std::move(property));
}

}  // namespace engine
