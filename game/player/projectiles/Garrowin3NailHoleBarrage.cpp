/*
 * Keeps a nail hole barrage on the enemy and lets it strike once. Its position is copied from the
 * shared state at creation and again on each physics step, while the area signal handles the hit.
 */
#include "game/player/projectiles/Garrowin3NailHoleBarrage.h"

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(Garrowin3NailHoleBarrage) {}

namespace {

const engine::ChildPath<Garrowin3NailHoleBarrage, engine::Area> kHitArea{"Hole4/HitArea"};
const engine::ChildPath<Garrowin3NailHoleBarrage, engine::CollisionShape> kHitShape{
    "Hole4/HitArea/Shape"};
const engine::ChildPath<Garrowin3NailHoleBarrage, engine::AudioStreamPlayer> kDamage{"Damage"};

}  // namespace

void Garrowin3NailHoleBarrage::ready() {
    g_ = General::find(*this);
    if (g_) set_global_position(g_->enemy_position);
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) {
            auto* shape = kHitShape.in(*this);
            // hit_ stays set after the first valid touch, so the shape is disabled and the damage
            // sound played a single time, even if more enter signals arrive.
            if (hit_ || !other || !other->is_in_group("Enemy")) return;
            hit_ = true;
            if (shape) shape->disabled = true;
            if (auto* s = kDamage.in(*this)) s->play();
        });
}

void Garrowin3NailHoleBarrage::physics_process(double) {
    if (g_) set_global_position(g_->enemy_position);
}

}  // namespace game
