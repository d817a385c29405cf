/*
 * Finds a Zezid's time stop by searching a small constant table, whose rows stay valid for the
 * whole run.
 */
#include "game/player/abilities/TimeStop.h"

#include <array>

#include "game/player/abilities/ZezidFacts.h"

namespace game {

namespace {
// TSTimer's 4 s lead plus `countdown` must equal 1 s plus `rest`: for Kelvane 4 + 9 = 1 + 12.
constexpr std::array<TimeStop, 3> kTimeStops{{
    {zezid::Kelvane, 12, "TessivarStart", "KelvaneZoom", 9},
    {zezid::OBKV, 8, "OmbriskTessivarStart", "KelvaneZoom", 5},
    {zezid::PlonkarosFrobbinum, 33, "GorvashStart", "GorvashZoom", 30},
}};
}  // namespace

const TimeStop* time_stop_of(int64_t stand) {
    for (const TimeStop& t : kTimeStops)
        if (t.stand == stand) return &t;
    return nullptr;
}

}  // namespace game
