/*
 * Polls the game's clock each physics tick and takes both the lamp's frame and its light's
 * visibility from one night flag.
 */
#include "game/town/LightStolb.h"

#include "engine/core/ChildPath.h"
#include "game/state/General.h"
#include "game/town/TimeOfDay.h"

namespace game {

namespace {
const engine::ChildPath<LightStolb, engine::CanvasItem> kLighting{"Lighting"};
}  // namespace

ENGINE_REGISTER(LightStolb) {}

void LightStolb::physics_process(double) {
    const General* g = General::find(*this);
    // With no General the lamp keeps the frame and light it last had.
    if (!g) return;
    const bool night = TimeOfDay::night_look(g->time);
    frame = night ? kLitFrame : kDayFrame;
    if (engine::CanvasItem* light = kLighting.in(*this)) light->set_visible(night);
}

void LightStolb::validate(std::vector<std::string>& errors) const {
    if (!kLighting.in(*this)) errors.push_back("LightStolb needs its light 'Lighting'");
}

}  // namespace game
