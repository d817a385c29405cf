/*
 * Registers an area's switches and signals by name and answers overlap queries from what the
 * physics world has recorded. While the area has no world, the lists are empty and the tests
 * false.
 */
#include "engine/physics/Area.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

ENGINE_REGISTER(Area) {
    cls.property("monitoring", &Area::monitoring);
    cls.property("monitorable", &Area::monitorable);
    cls.signal("area_entered", &Area::area_entered);
    cls.signal("area_exited", &Area::area_exited);
    cls.signal("body_entered", &Area::body_entered);
    cls.signal("body_exited", &Area::body_exited);
}

std::vector<Area*> Area::get_overlapping_areas() const {
    std::vector<Area*> out;
    if (!world()) return out;
    // The is_area() test is what justifies the static_cast, so a class not derived from Area must
    // not answer true.
    for (CollisionObject* o : world()->seen_by(*this))
        if (o->is_area()) out.push_back(static_cast<Area*>(o));
    return out;
}

std::vector<CollisionObject*> Area::get_overlapping_bodies() const {
    std::vector<CollisionObject*> out;
    if (!world()) return out;
    for (CollisionObject* o : world()->seen_by(*this))
        if (!o->is_area()) out.push_back(o);
    return out;
}

bool Area::overlaps_area(const Area& other) const {
    return world() && world()->sees(*this, other);
}

bool Area::overlaps_body(const CollisionObject& body) const {
    // An area passed as a body gives false without asking the world.
    return !body.is_area() && world() && world()->sees(*this, body);
}

}  // namespace engine
