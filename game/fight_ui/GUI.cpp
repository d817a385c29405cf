#include "game/fight_ui/GUI.h"

namespace game {

ENGINE_REGISTER(GUI) {}

namespace {
HudRules fight_rules() {
    HudRules r;
    r.shown_at_start = {"Right_Less", "Left_Less", "Left_Center",
                        "HudGrid",    "HudBar",    "JoystickV2"};
    r.hidden_for_cutscenes = r.shown_at_start;
    // The menu grid stays away once a boss scene has hidden it.
    r.shown_after_cutscenes = {"Right_Less", "Left_Less", "Left_Center", "HudBar", "JoystickV2"};
    r.equippable = fight_foods();
    return r;
}
}  // namespace

GUI::GUI() : UserInterface(fight_rules()) {}

}  // namespace game
