#include "game/fight_ui/NailIndicator.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(NailIndicator) {}

void NailIndicator::physics_process(double) {
    const General* g = General::find(*tree());
    if (!g) return;
    const std::string& stand = g->stand_index;
    const bool nails =
        stand == "GarrowinAct1" || stand == "GarrowinAct2" || stand == "GarrowinAct3";
    set_visible(nails && !g->enemy_time_stop);
    if (auto* particles = get_node_as<engine::CanvasItem>("Particles")) particles->hide();
}

}  // namespace game
