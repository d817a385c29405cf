/*
 * Copies the damage text into the label once, then plays the first animation found. The parent is
 * freed when that ends, and the label goes with it as its child.
 */
#include "game/enemies/DamageText.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(DamageText) {}

namespace {
const engine::ChildPath<DamageText, engine::AnimationPlayer> kAnimations{"AnimationPlayer"};
}  // namespace

void DamageText::ready() {
    if (const General* g = General::find(*this)) set_text(g->damage_text);
    engine::AnimationPlayer* anim = kAnimations.in(*this);
    if (!anim) return;
    anim->animation_finished.connect(this, [this] {
        if (parent()) parent()->queue_free();
    });
    if (!anim->animation_names().empty()) anim->play(anim->animation_names().front());
}

}  // namespace game
