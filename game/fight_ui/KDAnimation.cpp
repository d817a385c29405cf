#include "game/fight_ui/KDAnimation.h"

#include "engine/anim/AnimationPlayer.h"

namespace game {

ENGINE_REGISTER(KDAnimation) {}

void KDAnimation::ready() {
    auto* player = get_node_as<engine::AnimationPlayer>("AnimationPlayer");
    if (!player) return;
    player->animation_finished.connect(this, [player](const engine::VariantList& args) {
        if (!args.empty() && args[0].as_string() == "KD") player->play("Idle");
    });
}

}  // namespace game
