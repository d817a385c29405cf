#pragma once
// A play scene around one HUD canvas, built as the game would hold it: the
// player stand-in at its path, the HUD at `GUI`, the overlays pointed at
// test scenes. A recorder stands in for `Transition` (the real one is set
// aside, so requested changes can be read without leaving the scene), and the
// letterbox bars' animations are written down as they start.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/Sprite.h"
#include "game/fight_ui/UserInterface.h"
#include "game/state/General.h"
#include "tests/game/fight_ui/CallRecorder.h"
#include "tests/support/GameHarness.h"

namespace test {

// The HUD scenes as play scenes carry them.
inline constexpr const char* kArenaHud = "Scenes/Hud/GUI";
inline constexpr const char* kTownHud = "Scenes/Hud/GeneralUserInterface";
inline constexpr const char* kTrainingHud = "Scenes/Hud/TrenirovkaUserInterface";

class HudFixture : public ::testing::Test {
protected:
    HudFixture();

    // Makes the current scene `scene_name` with the HUD scene `hud` at GUI;
    // the town map keeps its player under SortingY, other scenes under YSorting.
    void enter(const std::string& scene_name, const std::string& hud);
    void enter_arena() { enter("DefaultEnemyArena", kArenaHud); }
    void enter_town() { enter("TulvarMap", kTownHud); }

    engine::Node* gui_node(const std::string& path) const { return h.node("GUI/" + path); }
    template <class T>
    T* gui_as(const std::string& path) const {
        return dynamic_cast<T*>(gui_node(path));
    }
    game::UserInterface& gui() const { return *h.node_as<game::UserInterface>("GUI"); }
    // The canvas point at the middle of a touch button's shape.
    engine::Vec2 centre_of(const std::string& path) const;
    void tap(const std::string& path, int finger = 0);
    // The cooldown animation a button plays, empty for none.
    std::string cooldown_of(const std::string& path) const;

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
    // Puts the game's own Transition back in its place.
    void use_real_transition();

    CallRecorder* player = nullptr;
    CallRecorder* transition = nullptr;
    std::vector<std::string> bars;  // the letterbox bars' animations, as they start

private:
    engine::Node* real_transition_ = nullptr;
};

}  // namespace test
