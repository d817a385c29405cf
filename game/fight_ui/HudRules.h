#pragma once
// What tells the three HUD canvases apart: the groups each shows and hides
// around the boss's scenes, the tree mini-game button's rule and the foods it
// lets the player equip.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/ChildPath.h"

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

// The paths of a HUD's groups, each declared beside the HUD that has it.
template <class Owner, class T>
std::vector<std::string> groups(std::initializer_list<const engine::ChildPath<Owner, T>*> paths) {
    std::vector<std::string> out;
    for (const auto* p : paths) out.emplace_back(p->path());
    return out;
}

// The pizza and the eleven foods from tea to soda.
std::vector<int64_t> fight_foods();

}  // namespace game
