// The tile-map node: it draws only the tiles in view, skips hidden layers,
// keeps flips, makes the solid tiles walls, and says where the open ground
// between them runs.
#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TileMap.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Named.h"

namespace test {
namespace {

using engine::Rect2;
using engine::Vec2;

// tests/assets/maps/Walled.tmj: 6 x 5 tiles of 16 px, a frame of walls, one
// half-height solid tile at column 3, row 2, a ground layer under all of it
// (one tile mirrored) and a hidden layer.
struct WalledMap : ::testing::Test {
    bool found = (use_test_assets(), true);  // before the map is read
    engine::SceneTree tree;
    engine::Node2D* scene =
        static_cast<engine::Node2D*>(tree.set_current_scene(named<engine::Node2D>("Scene")));
    engine::TileMap* map = [this] {
        auto m = std::make_unique<engine::TileMap>("Tiles");
        m->set_map("maps/Walled.tmj");
        return static_cast<engine::TileMap*>(scene->add_child(std::move(m)));
    }();

    std::vector<engine::NullRenderer::Call> draw() {
        engine::NullRenderer out;
        engine::CanvasDrawer().draw(tree, out);
        return out.calls();
    }
};

TEST_F(WalledMap, DrawsTheTilesInViewAndNoOthers) {
    std::vector<std::string> errors;
    map->validate(errors);
    EXPECT_TRUE(errors.empty());
    // Ground 30 + walls 19; the hidden layer draws nothing.
    EXPECT_EQ(draw().size(), 49u);
    int mirrored = 0;
    for (const auto& c : draw()) mirrored += c.dst.size.x < 0;
    EXPECT_EQ(mirrored, 1);
    // Only its left column in view: the one beyond it is kept for rounding.
    map->set_position({640 - 8, 0});
    const auto edge = draw();
    EXPECT_GT(edge.size(), 0u);
    EXPECT_LE(edge.size(), 2u * 5u * 2u);
    map->set_position({700, 0});
    EXPECT_TRUE(draw().empty());
}

TEST_F(WalledMap, SolidTilesAreStaticWallsAndBoundTheOpenSpan) {
    auto* walls = map->get_node_as<engine::StaticBody>("Walls");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->child_count(), 5u);  // four merged sides and the half tile
    map->set_position({100, 50});
    EXPECT_EQ(map->extent(), Rect2(100, 50, 96, 80));
    const struct {
        Vec2 at;
        Rect2 open;
    } cases[] = {
        {{124, 102}, {116, 66, 64, 48}},  // open ground: wall to wall
        {{124, 86}, {116, 66, 32, 48}},   // its row runs into the half tile
        {{170, 86}, {164, 66, 16, 48}},   // past it, the half tile is to the west
        {{152, 74}, {116, 66, 64, 16}},   // above it, the column stops on it
        {{152, 100}, {116, 90, 64, 24}},  // and below it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        EXPECT_EQ(map->open_span(c.at), c.open);
    }
}

}  // namespace
}  // namespace test
