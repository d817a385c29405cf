#include "game/fight_ui/HudButton.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"
#include "game/state/PlayerNode.h"

namespace game {

ENGINE_REGISTER(HudButton) {}

void HudButton::ready() {
    pressed.connect(this, [this] { on_press(); });
    released.connect(this, [this] { on_release(); });
}

void HudButton::place_graphic() {
    const float drop = looks_pressed() ? kPressedDrop : 0.0f;
    if (auto* group = get_node_as<engine::Node2D>("Graphic")) group->position.y = drop;
    if (auto* icon = get_node_as<engine::Node2D>("Icon")) icon->position.y = kIconY + drop;
}

General* HudButton::general() const {
    return General::find(*this);
}

void HudButton::call_player(std::string_view method) const {
    if (tree()) engine::call(find_player(*tree()), method);
}

}  // namespace game
