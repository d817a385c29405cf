#pragma once
// A damaging blast, shared by the scenes `ExplosionDamage`,
// `ExplosionBigDamage`, `ExplosionBiggestDamage` and `ExplosionDamageGRV`,
// whose hit areas carry their damage groups. Its hit area is live from the
// start and goes off at its first touch of the enemy's upper hurt box or at
// the end of its animation.
#include "engine/core/SceneId.h"
#include "game/player/effects/ExplosionEffect.h"

namespace engine {
class CollisionShape;
}  // namespace engine

namespace game {

class ExplosionDamage final : public ExplosionEffect {
    ENGINE_CLASS(ExplosionDamage, ExplosionEffect)
public:
    // One blast of `scene` added to `parent` at a global point, drawn at
    // `scale` and `z`, its animation at `speed`; null when it cannot be made.
    static ExplosionDamage* spawn(const engine::SceneId& scene, engine::Node* parent,
                                  engine::Vec2 at, float scale, float speed, int z);

    void ready() override;

private:
    void switch_hit_shape_off();

    engine::CollisionShape* hit_shape_ = nullptr;
};

}  // namespace game
