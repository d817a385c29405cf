/*
 * Resolves what an item inherits through its chain of canvas-item parents: visibility, tint, z
 * order and global transform. The first three are worked out by climbing the chain at each call,
 * while the transform is cached and recomputed on demand. A transform change bumps a version
 * counter shared by all items and marks the subtree stale; the next read refreshes the item and
 * whatever is stale above it.
 */
#include "engine/render/CanvasItem.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasService.h"
#include "engine/render/Control.h"
#include "engine/render/Node2D.h"

namespace engine {

ENGINE_REGISTER(CanvasItem) {
    cls.property("visible", &CanvasItem::visible, &CanvasItem::set_visible);
    cls.property("modulate", &CanvasItem::modulate);
    cls.property("self_modulate", &CanvasItem::self_modulate);
    cls.property("z_index", &CanvasItem::z_index);
    cls.property("z_as_relative", &CanvasItem::z_as_relative);
    cls.property("unshaded", &CanvasItem::unshaded);
    cls.method("show", &CanvasItem::show);
    cls.method("hide", &CanvasItem::hide);
    cls.method("set_visible", &CanvasItem::set_visible);
    cls.signal("visibility_changed", &CanvasItem::visibility_changed);
}

void CanvasItem::set_visible(bool v) {
    if (v == visible_) return;
    // Stored before the signal goes out, so handlers already read the new value; setting the same
    // value again emits nothing.
    visible_ = v;
    visibility_changed.emit();
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* c = this; c; c = c->parent_item())
        if (!c->visible_) return false;
    return true;
}

Color CanvasItem::global_modulate() const {
    Color m = modulate * self_modulate;
    // Ancestors contribute only their modulate; their self_modulate stays with them.
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) m = m * c->modulate;
    return m;
}

int CanvasItem::global_z_index() const {
    int z = z_index;
    if (!z_as_relative) return z;
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) {
        z += c->z_index;
        // An ancestor with an absolute z still counts but ends the sum: 2 under a relative 3 under
        // an absolute 10 gives 15, whatever stands above.
        if (!c->z_as_relative) break;
    }
    return z;
}

namespace {
// The two kinds that have a transform of their own, called without the
// virtual hop (both make theirs final).
[[gnu::always_inline]] inline Transform2D own_transform(const CanvasItem& c) {
    const uint32_t kinds = c.kinds();
    if (kinds & NodeKind::kNode2D) return static_cast<const Node2D&>(c).local_transform();
    if (kinds & NodeKind::kControl) return static_cast<const Control&>(c).local_transform();
    return c.local_transform();
}
}  // namespace

Transform2D CanvasItem::refresh_global_transform() const {
    const CanvasItem* parent = parent_item();
    // Asking the parent refreshes it first if it is stale, so an item never becomes fresh under a
    // stale parent, which mark_subtree_stale relies on when it stops early.
    global_ = parent ? parent->global_transform() * own_transform(*this) : own_transform(*this);
    global_dirty_ = false;
    return global_;
}

void CanvasItem::mark_subtree_stale() {
    global_dirty_ = true;
    for (size_t i = 0, n = child_count(); i < n; ++i) {
        Node* c = child(i);
        // A child that is no canvas item starts a chain of its own.
        if (!(c->kinds() & NodeKind::kCanvasItem)) continue;
        auto* item = static_cast<CanvasItem*>(c);
        if (!item->global_dirty_) item->mark_subtree_stale();
    }
}

void CanvasItem::transform_changed() {
    // Counted even when the item is already stale, since a stamp taken earlier must still notice
    // this change.
    ++transform_version_;
    if (!global_dirty_) mark_subtree_stale();
}

Vec2 CanvasItem::child_space_point(const Node* parent, Vec2 global) {
    if (!parent || !(parent->kinds() & NodeKind::kCanvasItem)) return global;
    return static_cast<const CanvasItem*>(parent)->global_transform().affine_inverse().xform(
        global);
}

Transform2D CanvasItem::screen_transform() const {
    Transform2D base;
    if (const CanvasLayer* layer = CanvasLayer::enclosing(this)) {
        base = layer->transform();
    } else if (const CanvasService* view =
                   tree() ? tree()->find_service<CanvasService>() : nullptr) {
        base = view->view_transform();
    }
    return base * global_transform();
}

}  // namespace engine
