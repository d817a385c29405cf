#pragma once
// The background music's families: the scene names that select each, and
// its tracks, each a name (what play_song takes) and a music file. The shop's
// only track plays the file "CafeTheme1" and the cafe's the cafe owner's
// theme, not files named after their own tracks.
#include <optional>
#include <span>
#include <string_view>

namespace game {

struct MusicTrack {
    std::string_view name;
    std::string_view file;
};

struct MusicFamily {
    std::span<const std::string_view> scenes;
    std::span<const MusicTrack> tracks;

    // The family a scene name selects; none for any other name ("" included).
    static const MusicFamily* for_scene(std::string_view scene_name);
    // The track of that name in any family.
    static std::optional<MusicTrack> track(std::string_view name);
};

}  // namespace game
