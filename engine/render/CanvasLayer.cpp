/*
 * Registers the layer's properties and signal, and finds the layer a node stands in by climbing
 * its parents.
 */
#include "engine/render/CanvasLayer.h"

#include "engine/core/NodeCast.h"

namespace engine {

ENGINE_REGISTER(CanvasLayer) {
    cls.property("layer", &CanvasLayer::layer);
    cls.property("offset", &CanvasLayer::offset);
    cls.property("visible", &CanvasLayer::visible, &CanvasLayer::set_visible);
    cls.method("show", &CanvasLayer::show);
    cls.method("hide", &CanvasLayer::hide);
    cls.method("set_visible", &CanvasLayer::set_visible);
    cls.signal("visibility_changed", &CanvasLayer::visibility_changed);
}

void CanvasLayer::set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    visibility_changed.emit();
}

// The climb starts at the parent, so a layer passed in finds the one around it and not itself; a
// null node gives null.
const CanvasLayer* CanvasLayer::enclosing(const Node* node) {
    for (const Node* n = node ? node->parent() : nullptr; n; n = n->parent())
        if (auto* layer = node_cast<CanvasLayer>(n)) return layer;
    return nullptr;
}

}  // namespace engine
