#pragma once
// Draws a scene tree: walks it from the root, the default canvas (seen
// through the current camera) first, then each canvas layer in order of its
// `layer` (tree order among equals). Inside a layer, items draw in tree order
// (a y-sorting Node2D puts its children in order of their global y, ties in
// tree order), then stably by global z-index. Hidden items hide their
// subtree. Keeps its scratch lists between frames.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Transform2D.h"

namespace engine {

class CanvasItem;
class CanvasLayer;
class Node;
class Renderer;
class SceneTree;

class CanvasDrawer final {
public:
    void draw(SceneTree& tree, Renderer& renderer);

private:
    struct Item {
        const CanvasItem* item;
        Transform2D xform;
        Color modulate;
        int z;
    };
    struct Layer {
        int layer;
        size_t order;
        Transform2D base;
        std::vector<Item> items;
    };
    struct Chain {
        Transform2D xform;
        Color modulate;
        int z = 0;
    };
    void walk(const Node* node, size_t layer, const Chain& chain);
    void walk_children(const Node* node, size_t layer, const Chain& chain, bool y_sort);
    size_t open_layer(int number, const Transform2D& base);

    std::vector<Layer> layers_;
    size_t used_layers_ = 0;
    std::vector<size_t> order_;
    std::vector<std::vector<std::pair<float, const Node*>>> sort_scratch_;
    size_t sort_depth_ = 0;
};

}  // namespace engine
