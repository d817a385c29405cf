#pragma once
// A new piece gets its place before it enters its parent: placed after, it
// would stand at the parent's origin until moved, and its own start-up would
// see it there.
#include <memory>

#include "engine/math/Vec2.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// Adds `piece` to `parent` standing at `at` (global); returns the piece.
engine::Node* add_at(engine::Node& parent, std::unique_ptr<engine::Node> piece, engine::Vec2 at);

}  // namespace game
