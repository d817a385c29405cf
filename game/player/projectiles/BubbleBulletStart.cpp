/*
 * Raises a flag in General when the bubble appears and then watches another, bubble_ost_stop, on
 * each tick. When that is set, the bubble is swapped for an explosion at the same place and both
 * flags are lowered.
 */
#include "game/player/projectiles/BubbleBulletStart.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/effects/PlaceAt.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

ENGINE_REGISTER(BubbleBulletStart) {}

namespace {

const engine::ChildPath<BubbleBulletStart, engine::AnimationPlayer> kAnimation{"AnimationPlayer"};

}  // namespace

void BubbleBulletStart::ready() {
    g_ = General::find(*this);
    if (g_) g_->bubble_go_ostravel_start_activate = true;
}

void BubbleBulletStart::physics_process(double) {
    // queue_free() is deferred, so popped_ keeps a further tick from making a second explosion.
    if (popped_ || !g_ || !g_->bubble_ost_stop) return;
    popped_ = true;
    hide();
    if (auto* anim = kAnimation.in(*this)) anim->stop();
    if (engine::Node* holder = parent()) {
        if (auto made = engine::SceneLibrary::instantiate(scenes::kExplosion.path))
            add_at(*holder, std::move(made), global_position());
    }
    // The request is used up here; left set, it would burst the next bubble on its first tick.
    g_->bubble_ost_stop = false;
    g_->bubble_go_ostravel_start_activate = false;
    queue_free();
}

}  // namespace game
