#pragma once
// Play by script, the same every time: the game booted headless and standing
// in a scene, driven tick by tick as a player would drive it. In the town the
// touches go to the real HUD (the stick circling under one thumb while the
// other taps attack, dashes and holds block); in the town's fight arena the
// player is driven through General and its methods, as the HUD's buttons
// drive it, with a Zezid summoned, against the arena's enemy. Shared by the long-play tests and the
// tick bench.
#include <cstdint>
#include <string>

#include "tests/support/GameHarness.h"

namespace test {

class ScriptedPlay final {
public:
    enum class Scene { Town, Arena };

    // Boots the game and makes the scene current (one tick on).
    explicit ScriptedPlay(Scene scene);

    // One tick of play: the script's touches for it, then the step.
    void tick();
    uint64_t ticks_played() const { return played_; }
    GameHarness& harness() { return h_; }

    // The scene file each scene is loaded from.
    static std::string scene_path(Scene scene);

private:
    void town_touches(uint64_t t);
    void arena_moves(uint64_t t);

    GameHarness h_;
    Scene scene_;
    uint64_t played_ = 0;
};

}  // namespace test
