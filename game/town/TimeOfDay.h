#pragma once
// The four times of day of the town's looping 360 s cycle, by position in
// the cycle, and which of the two looks of the town's lamps and buildings
// each one shows.
#include <string>

namespace game {

class TimeOfDay final {
public:
    static constexpr double kCycle = 360.0;

    // The time at a position of the cycle; a position outside it leaves `time`.
    static void follow(double position, std::string& time);
    // The night look holds at sunset and night, and for any unknown value.
    static bool night_look(const std::string& time) { return time != "day" && time != "rassvet"; }
};

}  // namespace game
