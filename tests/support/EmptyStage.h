#pragma once
// A fresh game whose current scene is an empty root under a given name: the
// small scenes under test are added to it as their makers add them,
// configured first, then placed, and nothing else acts on them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/Node2D.h"
#include "engine/scene/SceneLibrary.h"
#include "game/state/General.h"
#include "tests/support/GameHarness.h"

namespace test {

class EmptyStage {
public:
    explicit EmptyStage(const char* name) {
        auto root = std::make_unique<engine::Node2D>();
        root->set_name(name);
        h.tree().set_current_scene(std::move(root));
        h.step();
    }
    engine::Node& root() { return *h.tree().current_scene(); }
    template <class T = engine::Node2D>
    T* add(const char* scene, engine::Vec2 at,
           const std::function<void(engine::Node&)>& configure = {}) {
        auto made = engine::SceneLibrary::instantiate(scene);
        EXPECT_NE(made, nullptr) << scene;
        if (configure) configure(*made);
        auto* node = dynamic_cast<T*>(root().add_child(std::move(made)));
        EXPECT_NE(node, nullptr) << scene;
        if (node) node->set_global_position(at);
        return node;
    }
    bool alive(const char* name) { return root().get_node(name) != nullptr; }

    GameHarness h;
    game::General& g = *game::General::find(h.tree());
};

}  // namespace test
