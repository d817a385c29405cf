#pragma once
// A service of the tree a script asks for on every tick, kept: the tree's
// services live as long as the tree, so it is asked for again only in another
// tree. It is made, if need be, on the first ask, as the tree's own look-up does.
#include "engine/core/SceneTree.h"

namespace game {

template <class T>
class KeptService final {
public:
    T& of(engine::SceneTree& tree) {
        if (tree_ != &tree) {
            service_ = &tree.service<T>();
            tree_ = &tree;
        }
        return *service_;
    }

private:
    const engine::SceneTree* tree_ = nullptr;
    T* service_ = nullptr;
};

}  // namespace game
