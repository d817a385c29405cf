/*
 * Sets the symbol up once, on entry: the tilt from the General, the frame, tint and sound from the
 * row of its `type`, then the floating animation. `type` therefore has to be set before the node
 * is ready; a later change does not alter the look.
 */
#include "game/player/effects/BarrageSimvol.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(BarrageSimvol) {
    cls.property("type", &BarrageSimvol::type);
}

namespace {

// Tint and float have a player each, because a player has one current animation and both must run
// together.
const engine::ChildPath<BarrageSimvol, engine::AnimationPlayer> kFloat{"Animations"};
const engine::ChildPath<BarrageSimvol, engine::AnimationPlayer> kColour{"Colour"};
const engine::ChildPath<BarrageSimvol, engine::AudioStreamPlayer> kSound{"Sound"};

struct Look {
    int64_t type;
    const char* colour;
    int frame;
    bool sounds;
};
constexpr Look kLooks[] = {
    {4, "Blue", 3, true},
    {5, "Purple", 1, false},
};

}  // namespace

void BarrageSimvol::ready() {
    // With the player at x 200, a symbol at 300 is turned by -15 degrees and one at 200 or less by
    // +15.
    const General* g = General::find(*this);
    // The foresight leans every symbol away from the player, whatever its creator gave it.
    if (g && g->sorvane_enabled)
        set_rotation_degrees(global_position().x > g->player_pos.x ? -kForesightTilt
                                                                   : kForesightTilt);
    // A type without a row keeps the scene's frame and gets no tint or sound, but it still floats.
    for (const Look& l : kLooks) {
        if (l.type != type) continue;
        frame = l.frame;
        if (auto* colour = kColour.in(*this)) colour->play(l.colour);
        if (auto* sound = kSound.in(*this); sound && l.sounds) sound->play();
    }
    if (auto* anim = kFloat.in(*this)) anim->play("Idle");
}

}  // namespace game
