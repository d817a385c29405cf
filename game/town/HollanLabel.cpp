/*
 * Sets the label's text and starts the Float animation once on entering, then re-places the node
 * beside the player each physics tick until the animation's end frees it.
 */
#include "game/town/HollanLabel.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/render/Label.h"
#include "game/state/AnimationContract.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(HollanLabel) {
    cls.property("label_text", &HollanLabel::label_text);
}

namespace {
const engine::ChildPath<HollanLabel, engine::Label> kText{"Text"};
const engine::ChildPath<HollanLabel, engine::AnimationPlayer> kAnimation{"Animation"};
}  // namespace

void HollanLabel::ready() {
    if (auto* label = kText.in(*this)) label->set_text(label_text);
    if (auto* a = kAnimation.in(*this)) {
        on_animation_end(*a, *this, [this](const std::string&) { queue_free(); });
        a->play("Float");
    }
}

void HollanLabel::physics_process(double) {
    // The offset is 30 left and 82 up: a player at (100, 200) puts the node at (70, 118). With no
    // General the node stays where it was.
    if (const General* g = General::find(*this))
        set_global_position(g->player_pos - engine::Vec2{30, 82});
}

void HollanLabel::validate(std::vector<std::string>& errors) const {
    require_animations(*this, kAnimation, {"Float"}, errors);
    if (!kText.in(*this)) errors.push_back("HollanLabel lacks its Text label");
}

}  // namespace game
