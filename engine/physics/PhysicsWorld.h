#pragma once
// The areas and bodies of one tree and who overlaps whom. After every physics
// pass it recomputes the pairwise overlap state from scratch (a sweep along x
// picks the candidates) and reports the differences as enter and exit signals:
// exits first, then enters, each in the order the watching areas joined. An
// object that leaves the tree reports its exits at once, while it and the
// others can still be looked at.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/TreeService.h"
#include "engine/physics/ConvexShape.h"

namespace engine {

class Area;
class CollisionObject;

class PhysicsWorld final : public TreeService {
public:
    void add(CollisionObject& object);
    void remove(CollisionObject& object);
    void after_physics(SceneTree& tree) override;

    // As of the last overlap pass.
    std::vector<CollisionObject*> seen_by(const Area& area) const;
    bool sees(const Area& area, const CollisionObject& other) const;
    // The enabled shapes of the static bodies on the mask's layers, where the
    // last overlap pass saw them: like an overlap, a wall moved or switched
    // during a tick stops bodies from the end of that tick. Until a pass has
    // seen every object (one joined or left since), they are worked out anew.
    void blocking_shapes(uint32_t mask, std::vector<ConvexShape>& out) const;
    size_t object_count() const { return objects_.size(); }

private:
    struct Entry {
        uint32_t id;
        NodeRef<CollisionObject> ref;
        bool blocks;  // its class blocks motion: only these are a body's walls
    };
    // One object's state for a pass.
    struct Snapshot {
        uint32_t id;
        uint32_t layer, mask;
        bool area, monitoring, monitorable, blocks;
        size_t first, last;  // its shapes in shapes_
        Vec2 min, max;
    };
    static uint64_t key(uint32_t watcher, uint32_t seen) {
        return (uint64_t(watcher) << 32) | seen;
    }
    CollisionObject* find(uint32_t id) const;
    void snapshot();
    bool touching(const Snapshot& a, const Snapshot& b) const;
    void report(uint64_t pair, bool entered);

    std::vector<Entry> objects_;   // by id, which grows as objects join
    std::vector<uint64_t> pairs_;  // sorted (watcher, seen)
    uint32_t next_id_ = 1;
    bool snapshot_whole_ = false;  // snaps_ holds every object as it stands now
    std::vector<Snapshot> snaps_;
    std::vector<std::pair<float, size_t>> order_;  // snapshots by the left end of their box
    std::vector<ConvexShape> shapes_;
    std::vector<uint64_t> fresh_, exits_, enters_;
};

}  // namespace engine
