/*
 * Arms the tree's hit area once on entry and switches it off at the first enemy contact, so one
 * tree hits at most once. area_enabled is read only in ready() and must be set before the tree
 * enters.
 */
#include "game/player/projectiles/PbTree.h"

#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"

namespace game {

ENGINE_REGISTER(PbTree) {
    cls.property("area_enabled", &PbTree::area_enabled);
}

namespace {

const engine::ChildPath<PbTree, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<PbTree, engine::CollisionShape> kHitShape{"HitArea/Shape"};

}  // namespace

void PbTree::ready() {
    hit_shape_ = kHitShape.in(*this);
    if (hit_shape_) hit_shape_->disabled = !area_enabled;
    if (auto* area = kHitArea.in(*this))
        area->area_entered.connect(this, [this](engine::Node* other) {
            if (other && other->is_in_group("Enemy") && hit_shape_) hit_shape_->disabled = true;
        });
}

}  // namespace game
