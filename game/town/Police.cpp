/*
 * Reads the clock each physics tick and sets the night layer and the building's frame from the
 * same night flag; with no General both stay as they were.
 */
#include "game/town/Police.h"

#include "engine/core/ChildPath.h"
#include "game/state/General.h"
#include "game/town/TimeOfDay.h"

namespace game {

namespace {
const engine::ChildPath<Police, engine::CanvasItem> kNightLayer{"NightLayer"};
}  // namespace

ENGINE_REGISTER(Police) {}

void Police::physics_process(double) {
    const General* g = General::find(*this);
    if (!g) return;
    const bool night = TimeOfDay::night_look(g->time);
    if (engine::CanvasItem* layer = kNightLayer.in(*this)) layer->set_visible(night);
    // With hframes at 1 the night branch leaves the frame alone.
    if (!night)
        frame = 0;
    else if (hframes > 1)
        frame = 1;
}

void Police::validate(std::vector<std::string>& errors) const {
    if (!kNightLayer.in(*this)) errors.push_back("Police needs its 'NightLayer'");
}

}  // namespace game
