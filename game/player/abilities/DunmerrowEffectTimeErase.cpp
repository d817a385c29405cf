/*
 * Sizes the overlay's sprite to the screen, plays its "default" animation from the first frame and
 * removes the overlay when that animation finishes.
 */
#include "game/player/abilities/DunmerrowEffectTimeErase.h"

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/DisplayService.h"

namespace game {

namespace {
const engine::ChildPath<DunmerrowEffectTimeErase, engine::AnimatedSprite> kSprite{"AnimatedSprite"};
const engine::Vec2 kBaseScreen{640, 360};
}  // namespace

ENGINE_REGISTER(DunmerrowEffectTimeErase) {}

engine::Vec2 DunmerrowEffectTimeErase::sprite_scale(engine::Vec2 screen) {
    const float kx = screen.x / kBaseScreen.x / 2, ky = screen.y / kBaseScreen.y / 2;
    // The larger ratio wins so that both sides are covered, with 0.2 to spare: 1600x720 gives 1.25
    // and 1, so the scale is 1.45 on both axes.
    const float k = (kx > ky ? kx : ky) + 0.2f;
    return {k, k};
}

void DunmerrowEffectTimeErase::ready() {
    engine::AnimatedSprite* sprite = kSprite.in(*this);
    if (!sprite) return;
    if (tree())
        sprite->set_scale(sprite_scale(tree()->service<engine::DisplayService>().screen_size()));
    // Connected before play, so the end of the animation cannot be missed.
    sprite->animation_finished.connect(this, [this] { queue_free(); });
    sprite->set_animation("default");
    sprite->set_animation_frame(0);
    sprite->play("default");
}

void DunmerrowEffectTimeErase::validate(std::vector<std::string>& errors) const {
    const engine::AnimatedSprite* sprite = kSprite.in(*this);
    // The overlay's removal hangs on the end of this animation, so its absence is reported as a
    // scene error.
    if (sprite && !sprite->has_animation("default"))
        errors.push_back("DunmerrowEffectTimeErase's AnimatedSprite has no animation \"default\"");
}

}  // namespace game
