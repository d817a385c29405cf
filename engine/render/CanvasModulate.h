#pragma once
// Tints the whole canvas it stands in: the default canvas, or the canvas
// layer above it. Every item drawn there is multiplied by `color`, except
// those marked `unshaded` (and their subtrees): a lamp's glow stays bright
// under a night tint. One per canvas; with several, the last in tree order wins.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"
#include "engine/math/Color.h"

namespace engine {

class CanvasModulate : public Node {
    ENGINE_CLASS(CanvasModulate, Node)
public:
    Color color;
    bool enabled = true;
};

}  // namespace engine
