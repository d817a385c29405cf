/*
 * Starts the animation and a coroutine that decides the node's lifetime, each with its own end.
 */
#include "game/player/effects/ExplosionEffect.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"

namespace game {

ENGINE_REGISTER(ExplosionEffect) {}

namespace {

const engine::ChildPath<ExplosionEffect, engine::AudioStreamPlayer> kSound{"Sound"};

}  // namespace

void ExplosionEffect::ready() {
    set_animation_frame(0);
    play("default");
    // It only hides here, since freeing the node would also free the sound child and cut off a
    // sound longer than the animation.
    animation_finished.connect(this, [this] { hide(); });
    live_as_long_as_sound();
}

engine::Task<> ExplosionEffect::live_as_long_as_sound() {
    auto* sound = kSound.in(*this);
    if (sound && sound->stream_length() > 0) {
        sound->play();
        co_await sound->finished;
    } else {
        // Silent: it ends with its animation.
        co_await animation_finished;
    }
    queue_free();
}

}  // namespace game
