#include "game/state/MessagePopup.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Label.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<MessagePopup, engine::Label> kLabel{"CenterTopMessage"};
const engine::ChildPath<MessagePopup, engine::AnimationPlayer> kAnimation{"AnimationPlayer"};
}  // namespace

ENGINE_REGISTER(MessagePopup) {
    cls.method("on_animation_finished", &MessagePopup::on_animation_finished);
}

void MessagePopup::ready() {
    General* g = General::find(*this);
    if (auto* label = kLabel.in(*this); label && g) label->set_text(g->text_message);
    auto* anim = kAnimation.in(*this);
    if (!anim) return queue_free();
    anim->play("Idle");
}

void MessagePopup::on_animation_finished(const std::string& name) {
    if (name == "Idle") queue_free();
}

// The one place the flags clear: the animation's end frees the pop-up, and so
// does a scene change that takes it away half-way.
void MessagePopup::exit_tree() {
    if (General* g = General::find(*this)) {
        g->item_name.clear();
        g->message_activate = false;
    }
}

}  // namespace game
