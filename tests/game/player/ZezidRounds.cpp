/*
 * Supplies the table of ability rounds and the routine that plays one entry of a round. A caller
 * walks a row's uses in order and gives each to play_use, which turns it into a press, a hold and
 * a wait on the stage. The row's other fields are not read here and are left to the caller.
 */
#include "tests/game/player/ZezidRounds.h"

#include "tests/game/player/AbilityStage.h"

namespace test {

// The training dummy stands 150 px in front of the player. One row per
// Zezid, its uses in the order a player would try them.
const std::vector<ZezidRound>& zezid_rounds() {
    // Built on the first call and shared afterwards, so references to rows stay valid. main is an
    // index into uses, not a slot: Kelvane's main 1 is {3, 4.5}, slot 3 held for 4.5 s. Fields
    // left out keep the header's defaults.
    static const std::vector<ZezidRound> rounds = {
        {.zezid = 1,
         .name = "Kelvane",
         .uses = {{1}, {3, 4.5}, {2}},
         .main = 1,
         .in_flight = 1.0,
         .lasts = 16},
        {.zezid = 2, .name = "Ombrisk", .uses = {{1, 4.5}, {2}, {3}}, .main = 0, .in_flight = 1.0},
        {.zezid = 3, .name = "Pemb", .uses = {{1}, {2, 1.0}, {3}}, .main = 2, .in_flight = 0.3},
        {.zezid = 4, .name = "GarrowinAct1", .uses = {{1}, {2}}, .main = 1, .in_flight = 0.3},
        {.zezid = 5, .name = "GarrowinAct2", .uses = {{1}, {2}, {3}}, .main = 1, .in_flight = 1.0},
        // The seal's second press releases it from the enemy.
        {.zezid = 6,
         .name = "MundrelAct1",
         .uses = {{1}, {2, 1.0}, {1}},
         .main = 0,
         .in_flight = 0.3},
        {.zezid = 8,
         .name = "Dunmerrow",
         .uses = {{2}, {1}, {3}},
         .main = 0,
         .in_flight = 0.3,
         .distance = 45,
         .flies = false},
        {.zezid = 9, .name = "GarrowinAct3", .uses = {{1}, {2}, {3}}, .main = 1, .in_flight = 0.35},
        {.zezid = 12, .name = "MundrelAct2", .uses = {{1}, {2}, {3}}, .main = 0, .in_flight = 0.45},
        {.zezid = 13,
         .name = "OBKV",
         .uses = {{1, 4.5}, {3}, {2}},
         .main = 0,
         .in_flight = 1.0,
         .lasts = 12},
        {.zezid = 10,
         .name = "Brisolde",
         .uses = {{1}, {2, 1.2}, {3, 1.0}},
         .main = 0,
         .in_flight = 0.8,
         .lasts = 121},
        {.zezid = 11,
         .name = "Corvessa",
         .uses = {{3}, {1, 0, 1.2, 40}, {1}, {2, 0, 1.0, 200}},
         .main = 0,
         .in_flight = 2.0,
         .distance = 200},
        {.zezid = 14,
         .name = "PlonkarosFrobbinum",
         .uses = {{1}, {2}, {3}},
         .main = 0,
         .in_flight = 2.6,
         .lasts = 45},
    };
    return rounds;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in ZezidRound's namespace.
void PrintTo(const ZezidRound& round, std::ostream* os) {
    *os << round.name;
}

void play_use(AbilityStage& stage, const AbilityUse& use) {
    // Moving comes before the press so the ability starts from the new spot; 0 leaves the player
    // in place.
    if (use.from > 0) stage.stand_before_dummy(use.from);
    stage.press(use.slot);
    // This step parts press from release, so even a use with no hold keeps the button down for one
    // step.
    stage.step();
    if (use.hold > 0) stage.seconds(use.hold);
    stage.release(use.slot);
    stage.seconds(use.then);
}

}  // namespace test
