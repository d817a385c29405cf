#pragma once
// Anything drawn on the canvas: visibility and tint, both inherited from
// canvas-item parents, and a draw order. A non-canvas parent (a plain Node, a
// canvas layer) starts a fresh chain of transforms and tints.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/NodeKind.h"
#include "engine/math/Color.h"
#include "engine/math/Transform2D.h"

namespace engine {

class Renderer;

class CanvasItem : public Node {
    ENGINE_CLASS(CanvasItem, Node)
public:
    CanvasItem() { add_kind(NodeKind::kCanvasItem); }
    bool visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible and every canvas-item ancestor visible too.
    bool is_visible_in_tree() const;

    Color modulate;       // applies to this item and its children
    Color self_modulate;  // applies to this item only
    Color global_modulate() const;

    int z_index = 0;
    bool z_as_relative = true;
    // The canvas's tint (CanvasModulate) passes this item and its subtree by.
    bool unshaded = false;
    int global_z_index() const;

    // The item's own transform in its parent's space (identity for non-2D items).
    virtual Transform2D local_transform() const { return {}; }
    // From the top of the chain down, so a TransformMemo's shared parents
    // give the very same figures as a fresh walk.
    Transform2D global_transform() const;
    // Local space to the canvas as the item is drawn and touched: through the
    // canvas layer above it or, outside any layer, the current camera.
    Transform2D screen_transform() const;
    // The nearest canvas-item parent, or null where the chain starts afresh.
    CanvasItem* parent_item() const {
        Node* p = parent();
        return p && (p->kinds() & NodeKind::kCanvasItem) ? static_cast<CanvasItem*>(p) : nullptr;
    }

    // Draws the item itself (not its children) through `renderer`: `xform`
    // maps the item's local space to the canvas (camera or layer included) and
    // `modulate` is the tint inherited so far times this item's own.
    virtual void draw(Renderer& /*renderer*/, const Transform2D& /*xform*/,
                      Color /*modulate*/) const {}

    Signal visibility_changed;

private:
    bool visible_ = true;
    // The global transform as of the TransformMemo stamped `memo_stamp_`.
    mutable Transform2D memo_;
    mutable uint64_t memo_stamp_ = 0;
};

template <>
struct NodeKindOf<CanvasItem> {
    static constexpr uint32_t value = NodeKind::kCanvasItem;
};

}  // namespace engine
