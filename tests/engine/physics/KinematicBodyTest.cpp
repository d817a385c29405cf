#include <numbers>

#include "engine/physics/KinematicBody.h"
#include "engine/physics/StaticBody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace test {
namespace {

using engine::KinematicBody;
using engine::StaticBody;
using engine::Vec2;

class Bodies : public PhysicsFixture {
protected:
    // A wall whose left face stands at x = 90.
    Bodies() { wall = place<StaticBody>("Wall", Placement::box({10, 200}).placed({100, 0})); }
    KinematicBody* walker(Vec2 at) {
        return place<KinematicBody>("Walker", Placement::circle(10).placed(at));
    }
    StaticBody* wall;
};

TEST_F(Bodies, SlideAlongAWallAndKeepTheAlongwardSpeed) {
    KinematicBody* body = walker({60, 0});
    Vec2 left;
    for (int i = 0; i < 10; ++i)
        left = body->move_and_slide({600, 300});  // 10 px right, 5 down a tick
    EXPECT_NEAR(body->position().x, 80.0f, 1e-3);
    EXPECT_NEAR(body->position().y, 50.0f, 1e-3);
    EXPECT_NEAR(left.x, 0.0f, 1e-3);
    EXPECT_NEAR(left.y, 300.0f, 1e-3);
}

// Walls are taken from the last overlap pass: a wall moved during a tick
// stops bodies from the end of the tick, and one that joins stops them at once.
TEST_F(Bodies, AMovedWallStopsBodiesFromTheEndOfTheTickAJoinedOneAtOnce) {
    KinematicBody* body = walker({60, 0});
    tree.step();
    wall->set_position({200, 0});  // its face now at x = 190
    tree.step();
    for (int i = 0; i < 20; ++i) body->move_and_slide({600, 0});
    EXPECT_NEAR(body->position().x, 180.0f, 1e-3);
    place<StaticBody>("Near", Placement::box({10, 200}).placed({120, 0}));  // face at 110
    body->set_position({60, 0});
    body->move_and_slide({6000, 0});
    EXPECT_NEAR(body->position().x, 100.0f, 1e-3);
}

TEST_F(Bodies, SlideAlongATurnedWall) {
    // A wall turned by 45 degrees: walking straight right turns into a climb along it.
    wall->set_rotation(std::numbers::pi_v<float> / 4);
    wall->set_position({140, 0});
    KinematicBody* body = walker({60, 0});
    for (int i = 0; i < 10; ++i) body->move_and_slide({600, 0});
    Vec2 before = body->position();
    Vec2 left;
    for (int i = 0; i < 10; ++i) left = body->move_and_slide({600, 0});
    Vec2 moved = body->position() - before;
    EXPECT_GT(moved.x, 0.0f);
    EXPECT_NEAR(moved.x, -moved.y, 1e-2);  // along the face, up and to the right
    EXPECT_NEAR(moved.x, 50.0f, 1e-2);     // 5 px a tick, the part of 10 px along the face
    EXPECT_NEAR(left.x, -left.y, 1e-2);
    EXPECT_NEAR(left.length(), 600.0f / std::numbers::sqrt2_v<float>, 1.0f);
}

TEST_F(Bodies, StopInACornerAndPassWhatTheMaskIgnores) {
    place<StaticBody>("Floor", Placement::box({200, 10}).placed({0, 100}));  // top face at y = 90
    KinematicBody* body = walker({70, 70});
    for (int i = 0; i < 20; ++i) body->move_and_slide({300, 300});
    EXPECT_NEAR(body->position().x, 80.0f, 1e-3);
    EXPECT_NEAR(body->position().y, 80.0f, 1e-3);
    EXPECT_EQ(body->move_and_slide({300, 300}), (Vec2{0, 0}));

    body->collision_mask = 2;
    body->move_and_slide({600, 0});
    EXPECT_NEAR(body->position().x, 90.0f, 1e-3);
}

TEST_F(Bodies, DirectPositionSetsAndZeroMoves) {
    KinematicBody* body = walker({0, 0});
    body->set_position({30, 40});
    EXPECT_EQ(body->move_and_slide({0, 0}), (Vec2{0, 0}));
    EXPECT_EQ(body->position(), (Vec2{30, 40}));
    body->move_and_slide(Vec2{0, 0}.normalized() * 100.0f);
    EXPECT_EQ(body->position(), (Vec2{30, 40}));
}

}  // namespace
}  // namespace test
