/*
 * Polls a flag on General each tick, plays the white-screen animation and lowers the flag, while
 * validate() reports a scene that lacks that animation.
 */
#include "game/fight_ui/WhiteScreenAnim.h"

#include "engine/core/SceneTree.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(WhiteScreenAnim) {}

void WhiteScreenAnim::physics_process(double delta) {
    General* g = general_.of(*this);
    if (g && g->rage_mod_white_screen_activate &&
        !(is_playing() && current_animation() == kRageMod)) {
        play(kRageMod);
        g->rage_mod_white_screen_activate = false;
    }
    // Last, so an animation started above already advances in this tick.
    AnimationPlayer::physics_process(delta);
}

void WhiteScreenAnim::validate(std::vector<std::string>& errors) const {
    AnimationPlayer::validate(errors);
    if (!has_animation(kRageMod)) errors.push_back(path() + ": no \"RageMod\" animation");
}

}  // namespace game
