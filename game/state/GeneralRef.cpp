#include "game/state/GeneralRef.h"

#include "game/state/General.h"

namespace game {

General* GeneralRef::of(const engine::Node& node) const {
    if (!node.tree()) return nullptr;
    if (General* g = ref_.get(); g && g->tree() == node.tree()) return g;
    General* g = General::find(*node.tree());
    ref_ = g ? g->ref<General>() : engine::NodeRef<General>{};
    return g;
}

}  // namespace game
