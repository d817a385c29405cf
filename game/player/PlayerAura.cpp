/*
 * Keeps the outline in step with the body by polling General every physics tick. A change of frame
 * rewrites the image key and replays the animation, while the colour follows stand_index on its
 * own player.
 */
#include "game/player/PlayerAura.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::ChildPath<PlayerAura, engine::AnimationPlayer> kImages{"Animations"};
const engine::ChildPath<PlayerAura, engine::AnimationPlayer> kColours{"Color"};
}  // namespace

ENGINE_REGISTER(PlayerAura) {}

// Checks that track 0 has a first key, because the tick overwrites key 0 and adds none.
void PlayerAura::validate(std::vector<std::string>& errors) const {
    auto* images = kImages.in(*this);
    const engine::Animation* a = images ? images->animation("TextureReselect") : nullptr;
    if (!a || a->track_count() == 0 || a->track(0).key_count() == 0)
        errors.push_back("PlayerAura needs Animations with a keyed \"TextureReselect\"");
    if (!kColours.in(*this)) errors.push_back("PlayerAura needs a Color animation player");
}

void PlayerAura::physics_process(double) {
    const General* g = general_.of(*this);
    auto* images = images_.at(this, kImages.path());
    auto* colours = colours_.at(this, kColours.path());
    if (!g || !images || !colours) return;
    // An image is loaded only when the body's frame changes.
    if (g->player_current_frame != shown_frame_) {
        if (engine::Animation* a = images->animation("TextureReselect"); a && a->track_count()) {
            // Frame 12 writes the image stem followed by 12.
            a->track(0).set_key_value(
                0, std::string(kImageStem) + std::to_string(g->player_current_frame));
            images->stop();
            images->play("TextureReselect");
        }
        // Recorded even when the animation is missing, so each frame change is tried once.
        shown_frame_ = g->player_current_frame;
    }
    // Compared first so that a running colour animation is not played again every tick.
    if (colours->current_animation() != g->stand_index) colours->play(g->stand_index);
}

}  // namespace game
