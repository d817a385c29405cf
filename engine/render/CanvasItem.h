#pragma once
// Anything drawn on the canvas: visibility and tint, both inherited from
// canvas-item parents, and a draw order. A non-canvas parent (a plain Node, a
// canvas layer) starts a fresh chain of transforms and tints.
#include <cstdint>
#include <cstring>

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
    // The parent's global transform times the local one, kept until the item,
    // an ancestor or the chain itself changes: the products are the same, in
    // the same order, as walking the chain from its top down.
    Transform2D global_transform() const {
        return global_dirty_ ? refresh_global_transform() : global_;
    }
    // Moves on each time any item's transform changes or an item is moved to,
    // or taken from, a parent: a picture of where things were drawn is still
    // good while it stands still.
    static uint64_t transform_version() { return transform_version_; }
    // A canvas point in the space the children of `parent` stand in: the
    // canvas itself under a parent that is no canvas item (or none).
    static Vec2 child_space_point(const Node* parent, Vec2 global);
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

protected:
    // For a setter whose value feeds local_transform(): a value that really
    // changes (bit for bit, so a sign of zero written over its opposite still
    // counts as a change the products can show) makes this item's and its
    // canvas-item descendants' kept transforms stale.
    template <class T>
    void set_transform_input(T& field, const T& value) {
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        transform_changed();
    }
    void parent_changed() override { transform_changed(); }

private:
    void transform_changed();
    Transform2D refresh_global_transform() const;
    void mark_subtree_stale();

    bool visible_ = true;
    // A stale item's descendants are all stale too, so marking a subtree
    // stops at an item already marked.
    mutable bool global_dirty_ = true;
    mutable Transform2D global_;
    static inline uint64_t transform_version_ = 0;
};

template <>
struct NodeKindOf<CanvasItem> {
    static constexpr uint32_t value = NodeKind::kCanvasItem;
};

}  // namespace engine
