#pragma once
// A region that notices other areas and bodies overlapping it. Its signals
// carry the other node (Variant::as_node; while the handler runs it is still
// there, also when it is leaving the tree). A base: scripts may extend it.
//  - monitoring: it notices others (off: exits for all it noticed);
//  - monitorable: other areas notice it (off: they get exits).
// Events come after the tick's physics pass from the overlap state, so an area
// added overlapping gets its enter then, a disabled shape gives exits and a
// shape enabled again while overlapping a fresh enter.
#include <vector>

#include "engine/physics/CollisionObject.h"

namespace engine {

class Area : public CollisionObject {
    ENGINE_CLASS(Area, CollisionObject)
public:
    Area() = default;
    explicit Area(std::string name) : CollisionObject(std::move(name)) {}

    bool monitoring = true;
    bool monitorable = true;

    Signal area_entered;  // (node)
    Signal area_exited;   // (node)
    Signal body_entered;  // (node)
    Signal body_exited;   // (node)

    // As of the last overlap pass, in the order the others joined the world.
    std::vector<Area*> get_overlapping_areas() const;
    std::vector<CollisionObject*> get_overlapping_bodies() const;
    bool overlaps_area(const Area& other) const;
    bool overlaps_body(const CollisionObject& body) const;

    bool is_area() const override { return true; }
};

}  // namespace engine
