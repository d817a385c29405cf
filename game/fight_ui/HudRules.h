#pragma once
// What tells the three HUD canvases apart: the groups each shows and hides
// around the boss's scenes, the tree mini-game button's rule and the foods it
// lets the player equip.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct HudRules {
    std::vector<std::string> shown_at_start;
    // Whether the HUD hides its groups during the boss's rage and death scenes.
    bool hides_for_cutscenes = true;
    std::vector<std::string> hidden_for_cutscenes;
    std::vector<std::string> shown_after_cutscenes;
    // The tree button also waits for fewer than this many won leaf games
    // (0: no such limit).
    int64_t tree_games_limit = 0;
    // ItemIds the equip button takes from the hand.
    std::vector<int64_t> equippable;
};

// The pizza and the eleven foods from tea to soda.
std::vector<int64_t> fight_foods();

}  // namespace game
