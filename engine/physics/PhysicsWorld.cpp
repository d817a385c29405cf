/*
 * Tracks which areas see which objects and hands wall shapes to moving bodies. Each pass copies
 * the objects' state into flat snapshots, sweeps them for overlapping pairs, and compares that
 * sorted list with pairs_, the list already reported. The differences go out as signals, whose
 * handlers may add or remove objects, so the reporting code looks ids up afresh instead of holding
 * pointers. The same snapshots answer blocking_shapes until an object joins or leaves.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"

namespace engine {

namespace {
// The watcher sits in the high half of a pair, so sorting pairs groups them by watcher. Watcher 2
// seeing 5 is 0x0000000200000005.
uint32_t watcher_of(uint64_t pair) {
    return uint32_t(pair >> 32);
}
uint32_t seen_of(uint64_t pair) {
    return uint32_t(pair & 0xffffffffu);
}
// Appends the object's enabled shapes as they stand on the canvas; false
// when every shape is switched off (its chain of parents is not walked then).
bool add_world_shapes(const CollisionObject& o, std::vector<ConvexShape>& out) {
    const auto& own = o.shapes();
    // all_of is also true for an empty list, so an object without shapes returns false too. A true
    // result means at least one shape was appended.
    if (std::all_of(own.begin(), own.end(), [](const CollisionShape* s) { return s->disabled; }))
        return false;
    const Transform2D base = o.global_transform();
    for (const CollisionShape* s : own)
        if (!s->disabled) out.push_back(s->world_shape(base));
    return true;
}
}  // namespace

void PhysicsWorld::add(CollisionObject& object) {
    // Ids only grow, so appending keeps objects_ sorted, which the binary search in find relies
    // on.
    object.id_ = next_id_++;
    objects_.push_back({object.id_, object.ref<CollisionObject>(), object.blocks_motion()});
    snapshot_whole_ = false;
}

void PhysicsWorld::remove(CollisionObject& object) {
    const uint32_t id = object.id_;
    // An object that is not registered, or was already removed, is left alone and reports nothing.
    if (!find(id)) return;
    snapshot_whole_ = false;
    std::vector<uint64_t> ended;
    // The pairs leave pairs_ before any signal goes out: handlers already find them gone from
    // seen_by and sees, and can change pairs_ without disturbing this loop.
    std::erase_if(pairs_, [&](uint64_t p) {
        bool mine = watcher_of(p) == id || seen_of(p) == id;
        if (mine) ended.push_back(p);
        return mine;
    });
    // Reported before the entry goes, so both ends can still be found.
    for (uint64_t p : ended) report(p, false);
    // Searched by id again, because the handlers just run may have changed objects_.
    std::erase_if(objects_, [id](const Entry& e) { return e.id == id; });
}

CollisionObject* PhysicsWorld::find(uint32_t id) const {
    auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                               [](const Entry& e, uint32_t v) { return e.id < v; });
    if (it == objects_.end() || it->id != id) return nullptr;
    return it->ref.get();
}

void PhysicsWorld::snapshot() {
    snaps_.clear();
    shapes_.clear();
    for (const Entry& e : objects_) {
        CollisionObject* o = e.ref.get();
        if (!o) continue;
        // The object's shapes take the half-open range [first, last) of the shared shapes_ list:
        // if 3 are there already and it adds 2, its range is 3 to 5.
        const size_t first = shapes_.size();
        if (!add_world_shapes(*o, shapes_)) continue;
        Snapshot s{e.id,
                   o->collision_layer,
                   o->collision_mask,
                   o->is_area(),
                   false,
                   false,
                   e.blocks,
                   first,
                   shapes_.size(),
                   {},
                   {}};
        // Bodies keep both flags false; watches reads them only for areas.
        if (s.area) {
            const auto* a = static_cast<const Area*>(o);
            s.monitoring = a->monitoring;
            s.monitorable = a->monitorable;
        }
        // The range holds at least one shape here, since objects without an enabled one were
        // skipped above.
        s.min = shapes_[s.first].min;
        s.max = shapes_[s.first].max;
        for (size_t i = s.first + 1; i < s.last; ++i) {
            s.min = {std::min(s.min.x, shapes_[i].min.x), std::min(s.min.y, shapes_[i].min.y)};
            s.max = {std::max(s.max.x, shapes_[i].max.x), std::max(s.max.y, shapes_[i].max.y)};
        }
        snaps_.push_back(s);
    }
    snapshot_whole_ = true;
}

bool PhysicsWorld::touching(const Snapshot& a, const Snapshot& b) const {
    if (a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y)
        return false;
    // A tile map's walls are one body of many shapes around the whole map:
    // most of them lie outside the other object's box altogether.
    auto meets = [](const ConvexShape& s, const Snapshot& box) {
        return s.max.x > box.min.x && box.max.x > s.min.x && s.max.y > box.min.y &&
               box.max.y > s.min.y;
    };
    // The box test on each shape of a spares the inner loop, whose cost grows with the number of
    // shapes in b.
    for (size_t i = a.first; i < a.last; ++i) {
        if (!meets(shapes_[i], b)) continue;
        for (size_t j = b.first; j < b.last; ++j)
            if (shapes_[i].overlaps(shapes_[j])) return true;
    }
    return false;
}

void PhysicsWorld::after_physics(SceneTree&) {
    snapshot();
    // An area must be monitoring to watch, and another area must be monitorable to be seen; a body
    // needs only a layer on the watcher's mask.
    auto watches = [](const Snapshot& w, const Snapshot& s) {
        return w.area && w.monitoring && (!s.area || s.monitorable) && (w.mask & s.layer) != 0;
    };
    // Sweep along x: only objects whose spans on x meet are tested further.
    order_.clear();
    for (size_t i = 0; i < snaps_.size(); ++i) order_.push_back({snaps_[i].min.x, i});
    std::sort(order_.begin(), order_.end());
    fresh_.clear();
    for (size_t oi = 0; oi < order_.size(); ++oi) {
        const Snapshot& a = snaps_[order_[oi].second];
        // The order is by left edge, so the first object starting at or beyond a's right edge ends
        // the search for a. The strict comparison agrees with touching, where boxes that share
        // only an edge do not meet.
        for (size_t oj = oi + 1; oj < order_.size() && order_[oj].first < a.max.x; ++oj) {
            const Snapshot& b = snaps_[order_[oj].second];
            bool ab = watches(a, b), ba = watches(b, a);
            if ((!ab && !ba) || !touching(a, b)) continue;
            // Two areas can watch each other, giving two separate pairs and two signals.
            if (ab) fresh_.push_back(key(a.id, b.id));
            if (ba) fresh_.push_back(key(b.id, a.id));
        }
    }
    // set_difference needs both inputs sorted. With pairs_ {A, B} and fresh_ {B, C}, exits_ gets A
    // and enters_ gets C.
    std::sort(fresh_.begin(), fresh_.end());
    exits_.clear();
    enters_.clear();
    std::set_difference(pairs_.begin(), pairs_.end(), fresh_.begin(), fresh_.end(),
                        std::back_inserter(exits_));
    std::set_difference(fresh_.begin(), fresh_.end(), pairs_.begin(), pairs_.end(),
                        std::back_inserter(enters_));
    // pairs_ follows what has been reported, one event at a time: a handler
    // that removes an object meanwhile gets the exits still owed to it, and
    // no enter is reported for an object that has gone.
    for (uint64_t p : exits_) {
        // An earlier handler may have removed an object and so reported this exit already; then
        // the pair is no longer in pairs_ and is skipped.
        auto at = std::lower_bound(pairs_.begin(), pairs_.end(), p);
        if (at == pairs_.end() || *at != p) continue;
        pairs_.erase(at);
        report(p, false);
    }
    for (uint64_t p : enters_) {
        if (!find(watcher_of(p)) || !find(seen_of(p))) continue;
        auto at = std::lower_bound(pairs_.begin(), pairs_.end(), p);
        if (at != pairs_.end() && *at == p) continue;
        // Inserted at its sorted place before the signal, so a handler calling sees already gets
        // the new state.
        pairs_.insert(at, p);
        report(p, true);
    }
}

void PhysicsWorld::report(uint64_t pair, bool entered) {
    CollisionObject* watcher = find(watcher_of(pair));
    CollisionObject* seen = find(seen_of(pair));
    // Only areas carry these signals, and the cast below depends on that check.
    if (!watcher || !seen || !watcher->is_area()) return;
    auto* area = static_cast<Area*>(watcher);
    Signal& signal = seen->is_area() ? (entered ? area->area_entered : area->area_exited)
                                     : (entered ? area->body_entered : area->body_exited);
    signal.emit(static_cast<Node*>(seen));
}

std::vector<CollisionObject*> PhysicsWorld::seen_by(const Area& area) const {
    std::vector<CollisionObject*> out;
    // Seen ids start at 1, so a key with 0 in the low half sorts just before the watcher's first
    // pair.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key(area.physics_id(), 0));
    for (; it != pairs_.end() && watcher_of(*it) == area.physics_id(); ++it)
        if (CollisionObject* o = find(seen_of(*it))) out.push_back(o);
    return out;
}

bool PhysicsWorld::sees(const Area& area, const CollisionObject& other) const {
    return std::binary_search(pairs_.begin(), pairs_.end(),
                              key(area.physics_id(), other.physics_id()));
}

void PhysicsWorld::blocking_shapes(uint32_t mask, std::vector<ConvexShape>& out) const {
    // Results are appended to out, which is not cleared here. The snapshot path copies stored
    // shapes; the other one works out each matching object's transform anew.
    if (snapshot_whole_) {
        for (const Snapshot& s : snaps_)
            if (s.blocks && (s.layer & mask) != 0)
                out.insert(out.end(), shapes_.begin() + ptrdiff_t(s.first),
                           shapes_.begin() + ptrdiff_t(s.last));
        return;
    }
    for (const Entry& e : objects_) {
        if (!e.blocks) continue;
        CollisionObject* o = e.ref.get();
        if (o && (o->collision_layer & mask) != 0) add_world_shapes(*o, out);
    }
}

}  // namespace engine
