// The town map's root: what it sets up for the player as it enters.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileMap.h"
#include "game/fight_ui/JoystickV2.h"
#include "tests/game/flow/FlowTest.h"
#include "tests/support/CallExisting.h"
#include "tests/support/Screenshot.h"

namespace test {
namespace {

class TownMap : public FlowTest {};

// The town's walls are its own: a dash keeps its length in the middle of the
// map and stops short of a wall, whatever bounds the last scene left behind.
TEST_F(TownMap, ADashInTheTownGoesItsLengthEveryWay) {
    g.right_block_position = {0, 0};  // as a scene without walls leaves them
    g.bottom_block_positon = {0, 0};
    enter("GeneralGameScenes/TulvarMap");
    auto* player = h.node_as<engine::Node2D>("SortingY/GGPlayer");
    ASSERT_NE(player, nullptr);
    const std::pair<const char*, engine::Vec2> dashes[] = {
        {"Right", {150, 0}}, {"Down", {0, 100}}, {"Left", {-150, 0}}, {"Up", {0, -100}}};
    for (auto [direction, length] : dashes) {
        SCOPED_TRACE(direction);
        h.step_seconds(3.5);  // the dash's own cooldown
        const engine::Vec2 from = player->global_position();
        g.direct = direction;
        call_existing(player, "dash", std::string("DefaultDash"));
        h.step_seconds(1);
        const engine::Vec2 moved = player->global_position() - from;
        EXPECT_NEAR(moved.x, length.x, 1.0f);
        EXPECT_NEAR(moved.y, length.y, 1.0f);
    }
    // 160 px from the right wall: 35 px short of it.
    h.step_seconds(3.5);
    player->set_global_position({g.right_block_position.x - 160, player->global_position().y});
    h.step();
    g.direct = "Right";
    call_existing(player, "dash", std::string("DefaultDash"));
    h.step_seconds(1);
    EXPECT_NEAR(player->global_position().x, g.right_block_position.x - 35, 1.0f);
}

// Twenty seconds of walking at a fence: the fence holds the player, the view
// stays on the map (nothing but tiles under it), and the picture is kept to
// be looked at.
TEST_F(TownMap, TheFenceHoldsThePlayerAndTheViewStaysOnTheMapAtEveryEdge) {
    const struct {
        const char* edge;
        engine::Vec2 from;  // on a road with nothing in the way
        engine::Vec2 push;  // from the joystick's centre
    } edges[] = {{"right", {320, 300}, {60, 0}},
                 {"left", {320, 300}, {-60, 0}},
                 {"top", {-304, 300}, {0, -60}},
                 {"bottom", {336, 300}, {0, 60}}};
    for (const auto& e : edges) {
        SCOPED_TRACE(e.edge);
        g.player_pos_save = e.from;
        enter("GeneralGameScenes/TulvarMap");
        auto* player = h.node_as<engine::Node2D>("SortingY/GGPlayer");
        auto* tiles = h.node_as<engine::TileMap>("Tiles");
        auto* camera = h.node_as<engine::Camera>("PlayerCamera");
        auto* stick = h.node("GUI")->find_child("JoystickV2");
        ASSERT_TRUE(player && tiles && camera && stick);
        const engine::Vec2 centre =
            stick->get_node_as<engine::Node2D>("JoystickBase")->global_position() +
            game::JoystickV2::kCentre;
        h.touch().down(0, centre);
        h.step();
        h.touch().move(0, centre + e.push);
        h.step(20 * 60);
        const engine::Vec2 p = player->global_position();
        // Inside the fence lines, and at the one it walked to.
        EXPECT_GT(p.x, g.left_block_position.x);
        EXPECT_LT(p.x, g.right_block_position.x);
        EXPECT_GT(p.y, g.top_block_position.y);
        EXPECT_LT(p.y, g.bottom_block_positon.y + 8);
        const float to_fence[] = {g.right_block_position.x - p.x, p.x - g.left_block_position.x,
                                  p.y - g.top_block_position.y, g.bottom_block_positon.y - p.y};
        EXPECT_LT(to_fence[&e - edges], 40.0f);
        const engine::Rect2 view = camera->view_rect(), map = tiles->extent();
        EXPECT_GE(view.position.x, map.position.x);
        EXPECT_GE(view.position.y, map.position.y);
        EXPECT_LE(view.end().x, map.end().x);
        EXPECT_LE(view.end().y, map.end().y);
        Screenshot shot = h.screenshot();
        EXPECT_TRUE(shot.save(::testing::TempDir() + "town_" + e.edge + ".png"));
        h.touch().up(0);
        h.step();
    }
}

// The house and the props stand on their base lines: whoever stands lower is
// drawn in front, so the player is never painted over the house's wall or
// roof, and walks behind it above that line.
TEST_F(TownMap, ThePlayerIsDrawnInFrontOfTheHouseBelowItsBaseAndBehindItAbove) {
    enter("GeneralGameScenes/TulvarMap");
    auto* player = h.node_as<engine::Node2D>("SortingY/GGPlayer");
    auto* house = h.node_as<engine::Sprite>("SortingY/House");
    ASSERT_TRUE(player && house);
    // Every picture standing in the town has its bottom edge on its node's
    // line, the y it is sorted by.
    engine::Node* sorting = h.node("SortingY");
    for (size_t i = 0; i < sorting->child_count(); ++i) {
        if (auto* thing = dynamic_cast<engine::Sprite*>(sorting->child(i))) {
            EXPECT_FLOAT_EQ(thing->to_global(thing->get_rect().end()).y, thing->global_position().y)
                << thing->name();
        }
    }
    const float base = house->global_position().y;
    const struct {
        float y;
        bool in_front;
    } spots[] = {{base + 4, true}, {base + 30, true}, {base - 50, false}, {base - 90, false}};
    engine::CanvasDrawer drawer;
    for (const auto& s : spots) {
        SCOPED_TRACE(s.y);
        // Beside the house, where nothing stops the player standing.
        player->set_global_position({house->global_position().x - 20, s.y});
        const auto& drawn = drawer.collect(h.tree());
        auto at = [&](const engine::Node* n) {
            return std::find_if(drawn.begin(), drawn.end(),
                                [n](const auto& d) { return d.item == n; }) -
                   drawn.begin();
        };
        const auto* body = player->get_node_as<engine::Node>("YSort/Texture");
        EXPECT_EQ(at(body) > at(house), s.in_front);
    }
}

}  // namespace
}  // namespace test
