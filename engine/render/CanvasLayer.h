#pragma once
// A layer of the canvas drawn in screen space: the camera does not move it,
// layers draw in order of `layer` (the default canvas, where the camera
// applies, is layer 0 and comes before other layers numbered 0), and hiding
// the layer hides all it holds. Items under it start a fresh chain of
// transforms and tints.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/NodeKind.h"
#include "engine/math/Transform2D.h"

namespace engine {

class CanvasLayer : public Node {
    ENGINE_CLASS(CanvasLayer, Node)
public:
    CanvasLayer() { add_kind(NodeKind::kCanvasLayer); }
    int layer = 1;
    Vec2 offset;

    bool visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    Transform2D transform() const { return {Vec2{1.0f, 0.0f}, Vec2{0.0f, 1.0f}, offset}; }

    // The nearest canvas layer above a node, if any.
    static const CanvasLayer* enclosing(const Node* node);

    Signal visibility_changed;

private:
    bool visible_ = true;
};

template <>
struct NodeKindOf<CanvasLayer> {
    static constexpr uint32_t value = NodeKind::kCanvasLayer;
};

}  // namespace engine
