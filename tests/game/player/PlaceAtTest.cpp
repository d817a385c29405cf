#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Node2D.h"
#include "game/player/effects/PlaceAt.h"

namespace test {

// Notes where it stood when it started up.
class StartSpot final : public engine::Node2D {
    ENGINE_CLASS(StartSpot, engine::Node2D)
public:
    engine::Vec2 at_ready{-1, -1};
    void ready() override { at_ready = global_position(); }
};

ENGINE_REGISTER(StartSpot) {}

namespace {

using engine::Vec2;

// A piece placed after entering would start up at its parent's origin.
TEST(PlaceAt, ThePieceStartsUpWhereItIsPutUnderAnyParent) {
    const Vec2 at{30, 20};
    // A parent that is drawn, moved and scaled, and one outside the canvas.
    for (const bool drawn : {true, false}) {
        const char* const parent_kind = drawn ? "moved and scaled" : "not drawn";
        engine::SceneTree tree;
        engine::Node* scene = tree.set_current_scene(std::make_unique<engine::Node2D>());
        engine::Node* parent = nullptr;
        if (drawn) {
            auto* holder = scene->make_child<engine::Node2D>();
            holder->set_position({100, 50});
            holder->set_scale({2, 2});
            parent = holder;
        } else {
            parent = scene->make_child<engine::Node>("Holder");
        }
        auto* piece =
            static_cast<StartSpot*>(game::add_at(*parent, std::make_unique<StartSpot>(), at));
        ASSERT_NE(piece, nullptr) << parent_kind;
        EXPECT_EQ(piece->parent(), parent) << parent_kind;
        for (Vec2 seen : {piece->at_ready, piece->global_position()}) {
            EXPECT_FLOAT_EQ(seen.x, at.x) << parent_kind;
            EXPECT_FLOAT_EQ(seen.y, at.y) << parent_kind;
        }
    }
}

}  // namespace
}  // namespace test
