/*
 * Sends the child `AnimationPlayer` back to "Idle" whenever "KD" finishes: `ready` connects one
 * handler, and the finish signal drives it from then on.
 */
#include "game/fight_ui/KDAnimation.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"

namespace game {

namespace {
const engine::ChildPath<KDAnimation, engine::AnimationPlayer> kAnimation{"AnimationPlayer"};
}  // namespace

ENGINE_REGISTER(KDAnimation) {}

void KDAnimation::ready() {
    auto* player = kAnimation.in(*this);
    if (!player) return;
    player->animation_finished.connect(this, [player](const engine::VariantList& args) {
        // The end of "Idle" fails this test, so the handler does not restart it.
        if (!args.empty() && args[0].as_string() == "KD") player->play("Idle");
    });
}

}  // namespace game
