#pragma once
// One round per Zezid: every ability it has, used in order on the training
// arena's HUD, and which of them is its main one. Both the clean-up test
// (nothing outlives its purpose) and the pictures of each Zezid's main
// ability in flight play these rounds; a Zezid's abilities join by one row.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace test {

class AbilityStage;

struct AbilityUse {
    int slot;           // 1 to 3
    double hold = 0;    // seconds the button is held before it is let go
    double then = 1.0;  // seconds played after the release
    float from = 0;     // when set, the player first stands this far left of the dummy
};

struct ZezidRound {
    int64_t zezid;
    std::string name;  // the test's and the picture's name
    std::vector<AbilityUse> uses;
    size_t main = 0;         // the use whose effect is pictured
    double in_flight = 0.5;  // seconds after the main use's press to the picture
    float distance = 150;    // how far left of the dummy the player stands, facing it
    // Seconds after the last use by which every effect of the round is gone.
    double lasts = 10.0;
    // The main ability sends something into the scene; a Zezid's own blow
    // (Zezid 8's chop) is pictured without.
    bool flies = true;
};

const std::vector<ZezidRound>& zezid_rounds();
// A round shows by its name in test output.
void PrintTo(const ZezidRound& round, std::ostream* os);

// Plays one use on the stage: press, hold, release, then.
void play_use(AbilityStage& stage, const AbilityUse& use);

}  // namespace test
