/*
 * Sets `run_activate` on each physics tick and then matches the two markers to it, so a value
 * cleared elsewhere lasts until the next tick at most.
 */
#include "game/fight_ui/RunButton.h"

#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<RunButton, engine::CanvasItem> kOn{"Graphic/On"};
const engine::ChildPath<RunButton, engine::CanvasItem> kOff{"Graphic/Off"};
}  // namespace

ENGINE_REGISTER(RunButton) {}

void RunButton::physics_process(double) {
    General* g = general();
    if (!g) return;
    g->run_activate = true;
    // This override does not call the base class's tick, so it places the graphic itself.
    place_graphic();
    if (auto* on = kOn.in(*this)) on->set_visible(g->run_activate);
    if (auto* off = kOff.in(*this)) off->set_visible(!g->run_activate);
}

}  // namespace game
