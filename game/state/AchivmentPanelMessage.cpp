/*
 * Shows queued achievements one after another, driven by the start and end of the Idle animation.
 * Each start fills the icon and labels from the queue's head and schedules its removal; each end
 * either replays Idle for the next id or, with the queue empty, frees the toast. Idle must outlast
 * the 0.1 s delay, or its end would find the same id still at the head.
 */
#include "game/state/AchivmentPanelMessage.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/state/General.h"

namespace game {

namespace {
using engine::ChildPath;
// The script sits on the toast's panel, beside the toast's animation player.
const ChildPath<AchivmentPanelMessage, engine::AnimationPlayer> kAnimation{"../AnimationPlayer"};
const ChildPath<AchivmentPanelMessage, engine::Sprite> kIcon{"Icon"};
const ChildPath<AchivmentPanelMessage, engine::Label> kTitle{"Title"};
const ChildPath<AchivmentPanelMessage, engine::Label> kText{"Text"};
}  // namespace

ENGINE_REGISTER(AchivmentPanelMessage) {
    cls.method("on_animation_started", &AchivmentPanelMessage::on_animation_started);
    cls.method("on_animation_finished", &AchivmentPanelMessage::on_animation_finished);
}

void AchivmentPanelMessage::ready() {
    auto* anim = kAnimation.in(*this);
    if (!anim) return finish();
    anim->play("Idle");
}

void AchivmentPanelMessage::on_animation_started(const std::string& name) {
    General* g = General::find(*this);
    if (name != "Idle" || !g) return;
    if (g->avivements_message.empty()) return finish();
    const int64_t id = g->avivements_message.front();
    if (auto* icon = kIcon.in(*this)) icon->frame = int(id);
    // With 5 records, ids 0 to 4 find theirs; -1 or 5 gives null, and the labels are then blanked
    // instead of keeping the previous text.
    const engine::Dict* record =
        id >= 0 && id < int64_t(g->acvivements.size()) ? &g->acvivements[size_t(id)] : nullptr;
    if (auto* title = kTitle.in(*this))
        title->set_text(record ? record->get("NAME").as_string() : std::string());
    if (auto* text = kText.in(*this))
        text->set_text(record ? record->get("TREBOVANIA").as_string() : std::string());
    take_head_later();
}

engine::Task<> AchivmentPanelMessage::take_head_later() {
    co_await engine::wait(0.1);
    // General and the queue are looked at again because either may have changed during the wait,
    // and erasing from an empty queue is undefined.
    if (General* g = General::find(*this); g && !g->avivements_message.empty())
        g->avivements_message.erase(g->avivements_message.begin());
}

void AchivmentPanelMessage::on_animation_finished(const std::string& name) {
    General* g = General::find(*this);
    if (name != "Idle" || !g) return;
    if (g->avivements_message.empty()) return finish();
    replay_after_popups();
}

engine::Task<> AchivmentPanelMessage::replay_after_popups() {
    // The replay waits as long as message_activate is set; if General is gone, the wait ends too.
    co_await engine::poll_while(*this, [this] {
        General* g = General::find(*this);
        return g && g->message_activate;
    });
    if (auto* anim = kAnimation.in(*this)) anim->play("Idle");
}

// The whole toast goes, its root with it.
void AchivmentPanelMessage::finish() {
    // A toast hung directly under the tree's root frees only itself, since freeing its parent
    // would take the root down.
    if (parent() && parent() != tree()->root()) {
        parent()->queue_free();
    } else {
        queue_free();
    }
}

// However the toast goes, the next one may show.
void AchivmentPanelMessage::exit_tree() {
    if (General* g = General::find(*this)) g->avivements_message_activate = false;
}

}  // namespace game
