#include "game/fight_ui/RunButton.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(RunButton) {}

void RunButton::physics_process(double) {
    General* g = general();
    if (!g) return;
    g->run_activate = true;
    place_graphic();
    if (auto* on = get_node_as<engine::CanvasItem>("Graphic/On")) on->set_visible(g->run_activate);
    if (auto* off = get_node_as<engine::CanvasItem>("Graphic/Off"))
        off->set_visible(!g->run_activate);
}

}  // namespace game
