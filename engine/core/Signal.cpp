/*
 * Keeps a signal's listeners in the order they connected and calls them on emission. Positions
 * shift as listeners come and go, so disconnecting and a running emission both find a listener by
 * its id. Running emissions form a chain on the stack, which the destructor walks so that each one
 * stops.
 */
#include "engine/core/Signal.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

Signal::~Signal() {
    for (Emission* e = emitting_; e; e = e->outer) e->alive = false;
}

Signal::Id Signal::add(Node* owner, Callback cb, bool one_shot) {
    Id id = next_id_++;
    Connection c{id, owner != nullptr, owner ? owner->life() : std::weak_ptr<Node*>{},
                 std::make_shared<Callback>(std::move(cb)), one_shot};
    connections_.push_back(std::move(c));
    return id;
}

void Signal::disconnect(Id id) {
    std::erase_if(connections_, [id](const Connection& c) { return c.id == id; });
}

void Signal::disconnect_owner(const Node* owner) {
    std::erase_if(connections_, [owner](const Connection& c) {
        auto p = c.owner.lock();
        // Ownerless connections also lock to null, so has_owner keeps them; those whose owner has
        // died are swept out along the way.
        return c.has_owner && (!p || *p == owner);
    });
}

bool Signal::is_connected(Id id) const {
    return std::any_of(connections_.begin(), connections_.end(),
                       [id](const Connection& c) { return c.id == id; });
}

size_t Signal::connection_count() const {
    return std::count_if(connections_.begin(), connections_.end(),
                         [](const Connection& c) { return !c.has_owner || !c.owner.expired(); });
}

void Signal::emit_list(const VariantList& args) {
    if (connections_.empty()) return;
    // Listeners may connect, disconnect or free things while we call them:
    // walk a snapshot of ids and look each one up again before calling it.
    std::vector<Id> order;
    order.reserve(connections_.size());
    // One-shot A connected before persistent B and C still gives the order B, C, A.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : connections_) {
            if (c.one_shot == (pass == 1)) order.push_back(c.id);
        }
    }
    Emission self{this, emitting_};
    emitting_ = &self;
    for (Id id : order) {
        auto it = std::find_if(connections_.begin(), connections_.end(),
                               [id](const Connection& c) { return c.id == id; });
        if (it == connections_.end()) continue;
        if (it->has_owner && it->owner.expired()) {
            connections_.erase(it);
            continue;
        }
        // This share keeps the callable alive while it runs, even if the listener disconnects
        // itself.
        std::shared_ptr<Callback> cb = it->callback;
        // Removed before the call, so a nested emission cannot fire it twice.
        if (it->one_shot) connections_.erase(it);
        (*cb)(args);
        if (!self.alive) return;
    }
}

}  // namespace engine
