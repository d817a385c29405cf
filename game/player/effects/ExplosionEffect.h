#pragma once
// A blast's look and sound: frame 0 and "default" as it enters, hidden when
// the animation ends, gone when its sound ends (or with the animation when it
// is silent). The scene `Explosion` is one of these alone; the damaging blasts
// add their hit area to it.
#include "engine/core/Task.h"
#include "engine/render/AnimatedSprite.h"

namespace game {

class ExplosionEffect : public engine::AnimatedSprite {
    ENGINE_CLASS(ExplosionEffect, engine::AnimatedSprite)
public:
    void ready() override;

private:
    engine::Task<> live_as_long_as_sound();
};

}  // namespace game
