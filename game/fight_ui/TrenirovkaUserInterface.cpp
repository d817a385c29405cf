#include "game/fight_ui/TrenirovkaUserInterface.h"

namespace game {

ENGINE_REGISTER(TrenirovkaUserInterface) {}

namespace {
HudRules training_rules() {
    HudRules r;
    r.shown_at_start = {"LeftUp", "Left_Less", "Left_Center", "HudGrid", "JoystickV2"};
    r.hidden_for_cutscenes = r.shown_at_start;
    r.shown_after_cutscenes = {"LeftUp", "Left_Less", "Left_Center", "JoystickV2"};
    r.equippable = fight_foods();
    return r;
}
}  // namespace

TrenirovkaUserInterface::TrenirovkaUserInterface() : UserInterface(training_rules()) {}

}  // namespace game
