#pragma once
// A damaging blast, shared by the scenes `ExplosionDamage`,
// `ExplosionBigDamage`, `ExplosionBiggestDamage` and `ExplosionDamageGRV`,
// whose hit areas carry their damage groups. Its hit area is live from the
// start and goes off at its first touch of the enemy's upper hurt box or at
// the end of its animation; the blast lives as long as its sound.
#include "engine/core/Task.h"
#include "engine/render/AnimatedSprite.h"

namespace engine {
class CollisionShape;
}  // namespace engine

namespace game {

class ExplosionDamage final : public engine::AnimatedSprite {
    ENGINE_CLASS(ExplosionDamage, engine::AnimatedSprite)
public:
    void ready() override;

private:
    void switch_hit_shape_off();
    engine::Task<> live_as_long_as_sound();

    engine::CollisionShape* hit_shape_ = nullptr;
};

}  // namespace game
