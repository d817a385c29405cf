/*
 * Works out the row's visibility again from `General` on each physics tick, so no event has to
 * announce a new stand or a time stop. Without a `General` the row keeps its last state.
 */
#include "game/fight_ui/NailIndicator.h"

#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<NailIndicator, engine::CanvasItem> kParticles{"Particles"};
}  // namespace

ENGINE_REGISTER(NailIndicator) {}

void NailIndicator::physics_process(double) {
    const General* g = general_.of(*this);
    if (!g) return;
    const std::string& stand = g->stand_index;
    const bool nails =
        stand == "GarrowinAct1" || stand == "GarrowinAct2" || stand == "GarrowinAct3";
    set_visible(nails && !g->enemy_time_stop);
    // Repeated on each tick, so particles shown from elsewhere are hidden again at the next one.
    if (auto* particles = particles_.at(this, kParticles.path())) particles->hide();
}

}  // namespace game
