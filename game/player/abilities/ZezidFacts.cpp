/*
 * Keeps the constant table of Zezid facts and hands out references to its rows, so callers neither
 * copy nor free them. Fields that a row leaves out take the defaults of the struct.
 */
#include "game/player/abilities/ZezidFacts.h"

namespace game {

namespace {

using namespace zezid;
constexpr std::string_view kSecond = "StandSecondDopAttack";
constexpr std::string_view kThree = "StandThreeDopAttack";
constexpr bool cry = true;

// clang-format off
constexpr std::array<ZezidFacts, Count> kFacts{{
    {.number = None},
    {.number = Kelvane, .barrage = kThree, .charges = Charges::Knives, .strength_cry = cry,
     .dash = DashLook::Flash},
    {.number = Ombrisk, .barrage = kSecond, .strength_cry = cry},
    {.number = Pemb, .barrage = kSecond, .strength_cry = cry},
    {.number = GarrowinAct1, .nail_user = true, .strength_cry = cry},
    {.number = GarrowinAct2, .nail_user = true, .strength_cry = cry},
    {.number = MundrelAct1, .barrage = kThree, .barrage_nails = true, .echo_shots = true},
    {.number = MundrelAct0, .body_attacks = true},
    {.number = Dunmerrow, .strength_cry = cry, .dash = DashLook::RedScreen},
    {.number = GarrowinAct3, .nail_user = true, .strength_cry = cry},
    {.number = Brisolde, .barrage = kThree, .strength_cry = cry},
    {.number = Corvessa, .strength_cry = cry},
    {.number = MundrelAct2, .echo_shots = true},
    {.number = OBKV, .barrage = kSecond, .charges = Charges::Balls, .strength_cry = cry,
     .dash = DashLook::Flash},
    {.number = PlonkarosFrobbinum, .strength_cry = cry},
}};
// clang-format on

}  // namespace

// The number is used directly as the index and the row's own `number` is not compared, so the rows
// must stand in the order of the constants. For example, 8 reads the ninth row, Dunmerrow, while
// -1 and 15 both fall back to the row of `None`.
const ZezidFacts& zezid_facts(int64_t number) {
    return number >= 0 && number < Count ? kFacts[size_t(number)] : kFacts[None];
}

// The table includes the `None` row at index 0, so a loop over it meets that one first.
const std::array<ZezidFacts, zezid::Count>& all_zezid_facts() {
    return kFacts;
}

}  // namespace game
