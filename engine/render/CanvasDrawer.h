#pragma once
// Draws a scene tree: walks it from the root, the default canvas (seen
// through the current camera) first, then each canvas layer in order of its
// `layer` (tree order among equals). Inside a layer, items draw in tree order
// (a y-sorting Node2D puts its children in order of their global y, ties in
// tree order), then stably by global z-index. Hidden items hide their
// subtree; a control that clips its contents confines itself and its subtree
// to its rectangle. A canvas modulate tints the canvas it stands in (see
// CanvasModulate). Keeps its scratch lists between frames.
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect2.h"
#include "engine/math/Transform2D.h"

namespace engine {

class CanvasItem;
class CanvasLayer;
class Node;
class Renderer;
class SceneTree;

class CanvasDrawer final {
public:
    // One item as it is drawn: its local-to-canvas transform, its tint and the
    // canvas rectangle it is confined to, if any.
    struct Drawn {
        const CanvasItem* item;
        Transform2D xform;
        Color modulate;
        std::optional<Rect2> clip;
    };

    void draw(SceneTree& tree, Renderer& renderer);
    // The items of a frame in drawing order (last on top), without drawing
    // them: what touches are tested against. Valid until the next call.
    const std::vector<Drawn>& collect(SceneTree& tree);
    // What the last draw or collect found.
    const std::vector<Drawn>& drawn() const { return drawn_; }

private:
    struct Item {
        Drawn drawn;
        int z;
        bool unshaded;
    };
    struct Layer {
        int layer;
        size_t order;
        Transform2D base;
        std::vector<Item> items;
        std::optional<Color> tint;
    };
    struct Chain {
        Transform2D xform;
        Color modulate;
        int z = 0;
        std::optional<Rect2> clip = std::nullopt;
        bool unshaded = false;
    };
    void walk(const Node* node, size_t layer, const Chain& chain);
    void walk_children(const Node* node, size_t layer, const Chain& chain, bool y_sort);
    size_t open_layer(int number, const Transform2D& base);

    std::vector<Layer> layers_;
    size_t used_layers_ = 0;
    std::vector<size_t> order_;
    std::vector<Drawn> drawn_;
    std::vector<std::vector<std::pair<float, const Node*>>> sort_scratch_;
    size_t sort_depth_ = 0;
};

}  // namespace engine
