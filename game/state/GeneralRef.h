#pragma once
// The General singleton as a per-tick script keeps it: found by name on first
// use and kept, found again once it is gone or belongs to another tree. A HUD
// holds dozens of such scripts; a look-up by name on each of their ticks
// costs more than the rest of their work.
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"

namespace game {

class General;

class GeneralRef final {
public:
    // The General of the node's tree; null outside a tree or before boot.
    General* of(const engine::Node& node) const {
        const engine::Node* kept = node_.get();
        if (kept && node.tree() && kept->tree() == node.tree()) return general_;
        return find(node);
    }

private:
    General* find(const engine::Node& node) const;

    mutable engine::NodeRef<engine::Node> node_;
    mutable General* general_ = nullptr;
};

}  // namespace game
