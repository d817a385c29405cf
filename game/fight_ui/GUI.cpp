/*
 * Builds the rules that its base class is constructed with and adds no other behaviour.
 */
#include "game/fight_ui/GUI.h"

#include "engine/core/Names.h"
#include "engine/render/CanvasItem.h"

namespace game {

ENGINE_REGISTER(GUI) {}

namespace {
using Group = engine::ChildPath<GUI, engine::CanvasItem>;
const Group kRightLess{"Right_Less"}, kLeftLess{"Left_Less"}, kLeftCenter{"Left_Center"},
    kHudGrid{"HudGrid"}, kHudBar{"HudBar"}, kJoystick{"JoystickV2"};

HudRules fight_rules() {
    HudRules r;
    r.shown_at_start =
        groups({&kRightLess, &kLeftLess, &kLeftCenter, &kHudGrid, &kHudBar, &kJoystick});
    // Copied from the start list, so a group added there is also hidden for cutscenes; to come
    // back it must be added to the list below as well.
    r.hidden_for_cutscenes = r.shown_at_start;
    // The menu grid stays away once a boss scene has hidden it.
    r.shown_after_cutscenes = groups({&kRightLess, &kLeftLess, &kLeftCenter, &kHudBar, &kJoystick});
    r.equippable = fight_foods();
    return r;
}
}  // namespace

GUI::GUI() : UserInterface(fight_rules()) {}

}  // namespace game
