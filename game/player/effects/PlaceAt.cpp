#include "game/player/effects/PlaceAt.h"

#include "engine/core/NodeCast.h"
#include "engine/render/Node2D.h"

namespace game {

engine::Node* add_at(engine::Node& parent, std::unique_ptr<engine::Node> piece, engine::Vec2 at) {
    if (auto* placed = engine::node_cast<engine::Node2D>(piece.get())) {
        // The same point the piece's own global setter would find once inside.
        const auto* holder = dynamic_cast<const engine::CanvasItem*>(&parent);
        placed->set_position(holder ? holder->global_transform().affine_inverse().xform(at) : at);
    }
    return parent.add_child(std::move(piece));
}

}  // namespace game
