/*
 * Enters hidden, starts the tint animation named after the Zezid, and shows itself after a short
 * wait.
 */
#include "game/player/effects/StandEffect.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(StandEffect) {}

namespace {
const engine::ChildPath<StandEffect, engine::AnimationPlayer> kLooks{"Animations",
                                                                     engine::Presence::sometimes};
}  // namespace

void StandEffect::ready() {
    hide();
    const General* g = General::find(*this);
    // "Brisolde" plays "BrisoldeIdle"; a Zezid without such an animation keeps the scene's tint.
    if (g && g->stand_index != "None")
        if (auto* looks = kLooks.in(*this); looks && looks->has_animation(g->stand_index + "Idle"))
            looks->play(g->stand_index + "Idle");
    show_later();
}

void StandEffect::physics_process(double) {
    // This check also runs during the hidden wait, so the burst must be emitting from the start.
    if (!emitting() && parent()) parent()->queue_free();
}

engine::Task<> StandEffect::show_later() {
    co_await engine::wait(kShowAfter);
    show();
}

}  // namespace game
