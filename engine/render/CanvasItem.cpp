#include "engine/render/CanvasItem.h"

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasService.h"
#include "engine/render/TransformMemo.h"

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
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) m = m * c->modulate;
    return m;
}

int CanvasItem::global_z_index() const {
    int z = z_index;
    if (!z_as_relative) return z;
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) {
        z += c->z_index;
        if (!c->z_as_relative) break;
    }
    return z;
}

Transform2D CanvasItem::global_transform() const {
    const uint64_t memo = TransformMemo::stamp();
    if (memo && memo_stamp_ == memo) return memo_;
    const CanvasItem* up = parent_item();
    const Transform2D t = up ? up->global_transform() * local_transform() : local_transform();
    if (memo) {
        memo_ = t;
        memo_stamp_ = memo;
    }
    return t;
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
