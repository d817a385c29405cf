#pragma once
// What each Zezid is, one row per `stand_number`: the facts that the player,
// the HUD and the ability buttons branch on, so no list of numbers is spelt
// out in several files. What its three ability slots do is the dispatch
// table's business (AbilityTable.h).
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

namespace zezid {
inline constexpr int64_t None = 0;
inline constexpr int64_t Kelvane = 1;
inline constexpr int64_t Ombrisk = 2;
inline constexpr int64_t Pemb = 3;
inline constexpr int64_t GarrowinAct1 = 4;
inline constexpr int64_t GarrowinAct2 = 5;
inline constexpr int64_t MundrelAct1 = 6;
inline constexpr int64_t MundrelAct0 = 7;
inline constexpr int64_t Dunmerrow = 8;
inline constexpr int64_t GarrowinAct3 = 9;
inline constexpr int64_t Brisolde = 10;
inline constexpr int64_t Corvessa = 11;
inline constexpr int64_t MundrelAct2 = 12;
inline constexpr int64_t OBKV = 13;
inline constexpr int64_t PlonkarosFrobbinum = 14;
inline constexpr int64_t Count = 15;
}  // namespace zezid

// The charges an ability button counts down before its cooldown.
enum class Charges : uint8_t { None, Knives, Balls };

// How the time-flavoured dash of a Zezid shows: none (the plain dash), the
// screen flash of the time stoppers, or the red screen of the time eraser.
enum class DashLook : uint8_t { Plain, Flash, RedScreen };

struct ZezidFacts {
    int64_t number = zezid::None;
    // The player strikes with the body while this Zezid is out; it only walks beside.
    bool body_attacks = false;
    // The attack kind whose "_Mid" the barrage loops; empty without a barrage.
    std::string_view barrage{};
    // The barrage spawns nails, not fists.
    bool barrage_nails = false;
    // Shoots nails: its basic blow is a nail, and its own hit area never hurts.
    bool nail_user = false;
    Charges charges = Charges::None;
    // Its basic blows are echo shots, with the attack button's shorter cooldown.
    bool echo_shots = false;
    // The strong blow's cry plays.
    bool strength_cry = false;
    DashLook dash = DashLook::Plain;
};

// The row of a number; numbers outside 0 to 14 read as no Zezid.
const ZezidFacts& zezid_facts(int64_t number);
const std::array<ZezidFacts, zezid::Count>& all_zezid_facts();

}  // namespace game
