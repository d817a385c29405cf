/*
 * Keeps a particle burst over the player and uses an animation's end to close the item use.
 * ready() stores the name it plays in playing_, physics_process() follows General's player_pos,
 * and on_idle_end() acts only on that stored name before it clears General's state and frees the
 * node.
 */
#include "game/player/items/ArrowActivate.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ChildPath.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"

namespace game {

namespace {
// "Idle" followed by the held ItemId.
const engine::ChildPath<ArrowActivate, engine::AnimationPlayer> kAnimations{"Animations"};
}  // namespace

ENGINE_REGISTER(ArrowActivate) {}

void ArrowActivate::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kAnimations, {"Idle1"}, errors);
}

void ArrowActivate::ready() {
    g_ = General::find(*this);
    auto* anim = kAnimations.in(*this);
    // Without General or the animation player no end signal could come, so the node goes before
    // anything is connected.
    if (!g_ || !anim) return queue_free();
    follow_player();
    on_animation_end(*anim, *this, [this](const std::string& name) { on_idle_end(name); });
    if (g_->item_in_arm == "0") return;
    // Built from the item id as text: with "1" in hand this gives "Idle1", the name validate()
    // asks for.
    playing_ = "Idle" + g_->item_in_arm;
    anim->play(playing_);
    one_shot = true;
    restart();
}

void ArrowActivate::physics_process(double) {
    if (g_) follow_player();
}

void ArrowActivate::follow_player() {
    set_global_position(g_->player_pos - engine::Vec2{0, kAbovePlayer});
    z_index = kZ;
}

void ArrowActivate::on_idle_end(const std::string& name) {
    if (name != playing_) return;
    g_->item_in_arm = "0";
    g_->on_anim_activate_end();
    g_->catscene_activated = false;
    queue_free();
}

}  // namespace game
