/*
 * Looks General up by tree; a failed search empties the kept reference, so the next call searches
 * again.
 */
#include "game/state/GeneralRef.h"

#include "game/state/General.h"

namespace game {

General* GeneralRef::find(const engine::Node& node) const {
    General* g = node.tree() ? General::find(*node.tree()) : nullptr;
    node_ = g ? g->ref() : engine::NodeRef<engine::Node>{};
    general_ = g;
    return g;
}

}  // namespace game
