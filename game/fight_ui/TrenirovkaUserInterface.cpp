/*
 * Supplies the training arena's rules to UserInterface, which does all the work with them. The
 * rules are built once, in the constructor.
 */
#include "game/fight_ui/TrenirovkaUserInterface.h"

#include "engine/core/Names.h"
#include "engine/render/CanvasItem.h"

namespace game {

ENGINE_REGISTER(TrenirovkaUserInterface) {}

namespace {
using Group = engine::ChildPath<TrenirovkaUserInterface, engine::CanvasItem>;
const Group kLeftUp{"LeftUp"}, kLeftLess{"Left_Less"}, kLeftCenter{"Left_Center"},
    kHudGrid{"HudGrid"}, kJoystick{"JoystickV2"};

HudRules training_rules() {
    HudRules r;
    r.shown_at_start = groups({&kLeftUp, &kLeftLess, &kLeftCenter, &kHudGrid, &kJoystick});
    r.hidden_for_cutscenes = r.shown_at_start;
    // While `hides_for_cutscenes` is set, the base shows this list on each tick outside cutscenes.
    // HudGrid is not in it, so the base does not force the grid visible there.
    r.shown_after_cutscenes = groups({&kLeftUp, &kLeftLess, &kLeftCenter, &kJoystick});
    r.equippable = fight_foods();
    return r;
}
}  // namespace

TrenirovkaUserInterface::TrenirovkaUserInterface() : UserInterface(training_rules()) {}

}  // namespace game
