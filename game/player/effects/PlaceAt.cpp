#include "game/player/effects/PlaceAt.h"

#include "engine/core/NodeCast.h"
#include "engine/render/Node2D.h"

namespace game {

engine::Node* add_at(engine::Node& parent, std::unique_ptr<engine::Node> piece, engine::Vec2 at) {
    // The same point the piece's own global setter would find once inside.
    if (auto* placed = engine::node_cast<engine::Node2D>(piece.get()))
        placed->set_position(engine::CanvasItem::child_space_point(&parent, at));
    return parent.add_child(std::move(piece));
}

}  // namespace game
