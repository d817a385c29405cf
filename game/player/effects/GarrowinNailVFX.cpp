#include "game/player/effects/GarrowinNailVFX.h"

#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(GarrowinNailVFX) {}

namespace {

const engine::ChildPath<GarrowinNailVFX, engine::AnimationPlayer> kLooks{"Animations"};
const engine::ChildPath<GarrowinNailVFX, engine::Area> kYSortSensor{"YSortSensor"};
constexpr int kUnderYSort = -3;
constexpr int kAboveYSort = 3;

std::string look_of(const General& g) {
    if (g.stand_index == "GarrowinAct2") return g.vfx_stand_random;
    if (g.stand_index == "GarrowinAct1" || g.stand_index == "Brisolde") return "GarrowinAct1";
    return {};
}

bool ysort_area(const engine::VariantList& v) {
    const engine::Node* a = v.empty() ? nullptr : v[0].as_node();
    return a && a->is_in_group("YSortGroup");
}

}  // namespace

void GarrowinNailVFX::ready() {
    if (const General* g = General::find(*this)) {
        const std::string look = look_of(*g);
        if (auto* looks = kLooks.in(*this); looks && !look.empty() && looks->has_animation(look))
            looks->play(look);
    }
    if (auto* sensor = kYSortSensor.in(*this)) {
        sensor->area_entered.connect(this, [this](const engine::VariantList& v) {
            if (ysort_area(v)) z_index = kUnderYSort;
        });
        sensor->area_exited.connect(this, [this](const engine::VariantList& v) {
            if (ysort_area(v)) z_index = kAboveYSort;
        });
    }
}

void GarrowinNailVFX::physics_process(double) {
    if (!emitting()) queue_free();
}

}  // namespace game
