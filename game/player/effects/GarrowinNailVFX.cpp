/*
 * Picks an animation from the Zezid that is out, hooks its sensor to the shared depth rule, and
 * frees itself at the first physics step that finds it no longer emitting. It must therefore
 * already be emitting when physics steps begin.
 */
#include "game/player/effects/GarrowinNailVFX.h"

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "game/player/effects/YSortDepth.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(GarrowinNailVFX) {}

namespace {

const engine::ChildPath<GarrowinNailVFX, engine::AnimationPlayer> kLooks{"Animations"};
const engine::ChildPath<GarrowinNailVFX, engine::Area> kYSortSensor{"YSortSensor"};

// An empty result means that the look is left alone. Brisolde borrows the animation of
// "GarrowinAct1", while "GarrowinAct2" takes the name stored in `vfx_stand_random`.
std::string look_of(const General& g) {
    if (g.stand_index == "GarrowinAct2") return g.vfx_stand_random;
    if (g.stand_index == "GarrowinAct1" || g.stand_index == "Brisolde") return "GarrowinAct1";
    return {};
}

}  // namespace

void GarrowinNailVFX::ready() {
    if (const General* g = General::find(*this)) {
        const std::string look = look_of(*g);
        if (auto* looks = kLooks.in(*this); looks && !look.empty() && looks->has_animation(look))
            looks->play(look);
    }
    if (auto* sensor = kYSortSensor.in(*this)) follow_ysort_areas(*this, *sensor);
}

void GarrowinNailVFX::physics_process(double) {
    if (!emitting()) queue_free();
}

}  // namespace game
