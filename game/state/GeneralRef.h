#pragma once
// The General singleton as a per-tick script keeps it: found by name on first
// use and kept, found again once it is gone or belongs to another tree. A HUD
// holds dozens of such scripts; a look-up by name on each of their ticks
// costs more than the rest of their work.
#include "engine/core/NodeRef.h"

namespace engine {
class Node;
}

namespace game {

class General;

class GeneralRef final {
public:
    // The General of the node's tree; null outside a tree or before boot.
    General* of(const engine::Node& node) const;

private:
    mutable engine::NodeRef<General> ref_;
};

}  // namespace game
