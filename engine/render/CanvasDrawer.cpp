/*
 * Flattens the node tree into a list of items in drawing order, then draws it. The walk passes
 * transform, colour, z, clip and shading down in a Chain and files each visible item under its
 * layer. Layers are then sorted by number and their items by z; both sorts are stable, so ties
 * keep the order of the walk. The layer, item and sort lists are members reused from one call to
 * the next.
 */
#include "engine/render/CanvasDrawer.h"

#include <algorithm>

#include "engine/core/NodeCast.h"
#include "engine/core/SceneTree.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/CanvasService.h"
#include "engine/render/Control.h"
#include "engine/render/Node2D.h"
#include "engine/render/Renderer.h"

namespace engine {

// Hands out an index, not a reference, because a later call may grow layers_ and move its
// elements. Old entries are reset and reused, which spares fresh allocations.
size_t CanvasDrawer::open_layer(int number, const Transform2D& base) {
    if (used_layers_ == layers_.size()) layers_.emplace_back();
    Layer& l = layers_[used_layers_];
    l.layer = number;
    l.order = used_layers_;
    l.base = base;
    l.items.clear();
    l.tint.reset();
    return used_layers_++;
}

void CanvasDrawer::draw(SceneTree& tree, Renderer& renderer) {
    const std::optional<Rect2> none;
    const std::optional<Rect2>* clip = &none;
    for (const Drawn& d : collect(tree)) {
        // The renderer is told only when the clip changes from the last one set. The pointer
        // refers into the collected list, which must stay unchanged while items draw.
        if (d.clip != *clip) {
            renderer.set_clip(d.clip);
            clip = &d.clip;
        }
        // SDL takes an empty clip rectangle for no clip at all.
        if (d.clip && (d.clip->size.x <= 0.0f || d.clip->size.y <= 0.0f)) continue;
        d.item->draw(renderer, d.xform, d.modulate);
    }
    // Leaves the renderer without a clip if the last item had one.
    if (*clip) renderer.set_clip(none);
}

const std::vector<CanvasDrawer::Drawn>& CanvasDrawer::collect(SceneTree& tree) {
    used_layers_ = 0;
    const CanvasService* view = tree.find_service<CanvasService>();
    const Transform2D camera = view ? view->view_transform() : Transform2D{};
    const size_t base = open_layer(0, camera);
    walk_children(tree.root(), base, {camera, Color{}, 0}, false);

    order_.resize(used_layers_);
    for (size_t i = 0; i < used_layers_; ++i) order_[i] = i;
    std::stable_sort(order_.begin(), order_.end(),
                     [this](size_t a, size_t b) { return layers_[a].layer < layers_[b].layer; });
    drawn_.clear();
    for (size_t index : order_) {
        auto& items = layers_[index].items;
        // z orders items within one layer only; a high z never lifts an item above a layer with a
        // higher number.
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.z < b.z; });
        const std::optional<Color>& tint = layers_[index].tint;
        for (const Item& it : items) {
            drawn_.push_back(it.drawn);
            // Applied after the whole walk, so a tint node also colours items that come before it
            // in the tree. If a layer has several enabled ones, the last visited wins.
            if (tint && !it.unshaded) drawn_.back().modulate = drawn_.back().modulate * *tint;
        }
    }
    return drawn_;
}

void CanvasDrawer::walk(const Node* node, size_t layer, const Chain& chain) {
    // A canvas layer takes nothing from its parents: its own transform, white modulate and z 0
    // start the chain, and no clip carries over. Hidden, it drops its whole subtree.
    if (auto* cl = node_cast<CanvasLayer>(node)) {
        if (!cl->visible()) return;
        const size_t own = open_layer(cl->layer, cl->transform());
        walk_children(node, own, {cl->transform(), Color{}, 0}, false);
        return;
    }
    auto* ci = node_cast<CanvasItem>(node);
    if (!ci) {
        if (auto* tint = node_cast<CanvasModulate>(node); tint && tint->enabled)
            layers_[layer].tint = tint->color;
        // A plain node starts a fresh chain, as CanvasItem's own sums do.
        const Transform2D& base = layers_[layer].base;
        walk_children(node, layer, {base, Color{}, 0}, false);
        return;
    }
    // Hiding an item hides everything below it, including nested canvas layers.
    if (!ci->visible()) return;
    // With 2 inherited and z_index 3, z becomes 5 when relative and 3 when not. Once unshaded is
    // set, every item further down this chain has it too.
    Chain mine{chain.xform * ci->local_transform(), chain.modulate * ci->modulate,
               ci->z_as_relative ? chain.z + ci->z_index : ci->z_index, chain.clip,
               chain.unshaded || ci->unshaded};
    if (auto* control = node_cast<Control>(ci); control && control->clip_contents) {
        // The clip is the upright box around the control, so a turned control clips to its bounds.
        // Nested clips can only shrink.
        const Rect2 own = mine.xform.xform_bounds(Rect2({}, control->size));
        mine.clip = chain.clip ? chain.clip->intersection(own) : own;
    }
    // self_modulate goes into this entry but not into mine, so children do not inherit it. Adding
    // the item before its children puts it beneath them at equal z.
    layers_[layer].items.push_back(
        {{ci, mine.xform, mine.modulate * ci->self_modulate, mine.clip}, mine.z, mine.unshaded});
    auto* n2d = node_cast<Node2D>(ci);
    walk_children(node, layer, mine, n2d && n2d->y_sort_enabled);
}

void CanvasDrawer::walk_children(const Node* node, size_t layer, const Chain& chain, bool y_sort) {
    const size_t count = node->child_count();
    if (!y_sort) {
        for (size_t i = 0; i < count; ++i) walk(node->child(i), layer, chain);
        return;
    }
    // Nested y-sorts each need their own list while the outer one is walked.
    // (Indexed, not held by reference: a nested one may grow the outer list.)
    if (sort_depth_ == sort_scratch_.size()) sort_scratch_.emplace_back();
    // Each nesting level owns one scratch list; the counter goes back down at the end so that
    // sibling subtrees share it.
    const size_t depth = sort_depth_++;
    auto& sorted = sort_scratch_[depth];
    sorted.clear();
    for (size_t i = 0; i < count; ++i) {
        const Node* child = node->child(i);
        auto* ci = node_cast<CanvasItem>(child);
        // Compared after the parent's transform, so the order follows the canvas even under a
        // turned parent. Children that are not canvas items sort as y 0.
        const float y = ci ? (chain.xform * ci->local_transform()).origin.y : 0.0f;
        sorted.emplace_back(y, child);
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < sort_scratch_[depth].size(); ++i)
        walk(sort_scratch_[depth][i].second, layer, chain);
    --sort_depth_;
}

}  // namespace engine
