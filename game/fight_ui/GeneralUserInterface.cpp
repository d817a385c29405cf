/*
 * Starts from the HudRules defaults, so the three group lists stay empty, and hands the adjusted
 * rules to the base class constructor.
 */
#include "game/fight_ui/GeneralUserInterface.h"

namespace game {

ENGINE_REGISTER(GeneralUserInterface) {}

namespace {
HudRules town_rules() {
    HudRules r;
    r.hides_for_cutscenes = false;
    r.tree_games_limit = 5;
    r.equippable = fight_foods();
    r.equippable.push_back(30);  // the hairband
    r.equippable.push_back(31);  // the hot dog
    return r;
}
}  // namespace

GeneralUserInterface::GeneralUserInterface() : UserInterface(town_rules()) {}

}  // namespace game
