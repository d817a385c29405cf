/*
 * Plays one flash chosen by General's block_damage and frees itself when that animation ends. The
 * code must be set before the node enters the tree, since ready() reads it once; leaving the tree
 * sets it back to 0.
 */
#include "game/state/DamageVFX.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<DamageVFX, engine::AnimationPlayer> kAnimation{"AnimationPlayer"};
}  // namespace

ENGINE_REGISTER(DamageVFX) {
    cls.method("on_animation_finished", &DamageVFX::on_animation_finished);
}

std::string DamageVFX::animation_for(int64_t code) {
    switch (code) {
        case 1:
            return "Idle";
        // Codes 2 and 3 are crossed: 2 plays Idle3 and 3 plays Idle2.
        case 2:
            return "Idle3";
        case 3:
            return "Idle2";
        case 4:
            return "Idle4";
        case 5:
            return "Idle5";
        default:
            return {};
    }
}

void DamageVFX::ready() {
    General* g = General::find(*this);
    auto* anim = kAnimation.in(*this);
    playing_ = g ? animation_for(g->block_damage) : std::string();
    // If the player lacks the chosen animation, the node goes at once, and exit_tree() clears the
    // code all the same.
    if (!anim || !anim->has_animation(playing_)) return queue_free();
    anim->play(playing_);
}

void DamageVFX::on_animation_finished(const std::string& name) {
    if (name == playing_) queue_free();
}

// However the flash goes, the next blow may show one.
void DamageVFX::exit_tree() {
    if (General* g = General::find(*this)) g->block_damage = 0;
}

}  // namespace game
