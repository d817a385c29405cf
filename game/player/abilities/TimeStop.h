#pragma once
// The three Zezid time stops: how long each holds time after its first
// second, its sounds, its zoom and what its countdown starts from. The button
// that starts one, the player's sounds, the screen effects and the countdown
// all read the row of the Zezid that is out.
#include <cstdint>
#include <string_view>

namespace game {

struct TimeStop {
    // The music pauses this long after the press.
    static constexpr double kMusicPause = 1.0;
    int64_t stand;
    // `time_stop` holds 1 s plus this; the closing sound plays at this mark.
    double rest;
    std::string_view start_sound;
    std::string_view zoom;
    int64_t countdown;
};

inline constexpr std::string_view kTimeStopEndSound = "TessivarEnd";

// The row of a Zezid that stops time; null for the others.
const TimeStop* time_stop_of(int64_t stand);

}  // namespace game
