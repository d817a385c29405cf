/*
 * Makes a damaging blast from a given scene and limits how long it can hurt. spawn() builds and
 * places it, and ready() ties two events, a touch of the enemy and the end of the animation, to
 * the same switch that disables the hit shape.
 */
#include "game/player/projectiles/ExplosionDamage.h"

#include "engine/core/Names.h"
#include "engine/core/NodeCast.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/effects/PlaceAt.h"

namespace game {

ENGINE_REGISTER(ExplosionDamage) {}

namespace {

const engine::ChildPath<ExplosionDamage, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<ExplosionDamage, engine::CollisionShape> kHitShape{"HitArea/Shape"};

}  // namespace

ExplosionDamage* ExplosionDamage::spawn(const engine::SceneId& scene, engine::Node* parent,
                                        engine::Vec2 at, float scale, float speed, int z) {
    if (!parent) return nullptr;
    auto made = engine::SceneLibrary::instantiate(scene.path);
    auto* blast = engine::node_cast<ExplosionDamage>(made.get());
    if (!blast) return nullptr;
    // Ownership passes to the parent here; the raw pointer taken above stays usable for the
    // settings that follow.
    add_at(*parent, std::move(made), at);
    blast->set_scale({scale, scale});
    blast->speed_scale = speed;
    blast->z_index = z;
    return blast;
}

void ExplosionDamage::ready() {
    hit_shape_ = kHitShape.in(*this);
    ExplosionEffect::ready();
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) {
            // Other areas leave the shape on, so touching them does not use up the blast.
            if (other && other->is_in_group("Enemy")) switch_hit_shape_off();
        });
    animation_finished.connect(this, [this] { switch_hit_shape_off(); });
}

void ExplosionDamage::switch_hit_shape_off() {
    if (hit_shape_) hit_shape_->disabled = true;
}

}  // namespace game
