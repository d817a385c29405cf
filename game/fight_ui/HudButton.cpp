/*
 * Routes the press and release signals to virtual hooks and gives derived buttons kept look-ups of
 * their picture nodes and General. The picture moves only when place_graphic() is called, which
 * ready() does not do.
 */
#include "game/fight_ui/HudButton.h"

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"

namespace game {

namespace {
// Not every button has both.
const engine::ChildPath<HudButton, engine::Node2D> kGraphic{"Graphic", engine::Presence::sometimes};
const engine::ChildPath<HudButton, engine::Node2D> kIcon{"Icon", engine::Presence::sometimes};
}  // namespace

ENGINE_REGISTER(HudButton) {}

void HudButton::ready() {
    pressed.connect(this, [this] { on_press(); });
    released.connect(this, [this] { on_release(); });
}

void HudButton::place_graphic() {
    // The drop goes into an absolute y while x is kept, so calling this on every tick does not add
    // the drop up.
    const float drop = looks_pressed() ? kPressedDrop : 0.0f;
    if (auto* group = graphic_.at(this, kGraphic.path()))
        group->set_position({group->position().x, drop});
    if (auto* icon = icon_.at(this, kIcon.path()))
        icon->set_position({icon->position().x, kIconY + drop});
}

General* HudButton::general() const {
    return general_.of(*this);
}

void HudButton::call_player(const engine::MethodName& method) const {
    if (tree()) method(find_player(*tree()));
}

}  // namespace game
