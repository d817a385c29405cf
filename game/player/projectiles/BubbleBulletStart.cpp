#include "game/player/projectiles/BubbleBulletStart.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/scene/SceneLibrary.h"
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
    if (popped_ || !g_ || !g_->bubble_ost_stop) return;
    popped_ = true;
    hide();
    if (auto* anim = kAnimation.in(*this)) anim->stop();
    if (engine::Node* holder = parent()) {
        if (auto made = engine::SceneLibrary::instantiate(scenes::kExplosion.path)) {
            auto* burst = engine::node_cast<engine::Node2D>(holder->add_child(std::move(made)));
            if (burst) burst->set_global_position(global_position());
        }
    }
    g_->bubble_ost_stop = false;
    g_->bubble_go_ostravel_start_activate = false;
    queue_free();
}

}  // namespace game
