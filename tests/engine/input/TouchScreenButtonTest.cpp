// The touch button's rules: who holds it, what lets it go, what it ignores.
#include <gtest/gtest.h>

#include <numbers>

#include "engine/input/InputActions.h"
#include "engine/input/TouchFeed.h"
#include "engine/input/TouchScreenButton.h"
#include "engine/input/Touches.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasLayer.h"
#include "tests/engine/input/EventLog.h"

namespace test {
namespace {

using engine::TouchScreenButton;
using engine::Vec2;

// The button sits under a holder of its own, so a test can hide an ancestor while the log, a
// sibling of the holder, goes on seeing touches.
class TouchButton : public ::testing::Test {
protected:
    TouchButton() {
        auto scene = std::make_unique<engine::Node2D>();
        log = scene->make_child<EventLog>("Log");
        holder = scene->make_child<engine::Node2D>();
        button = holder->make_child<TouchScreenButton>();
        // The shape is centred on the node: 40 by 40 at (100,100) covers 80 to 120 on both axes.
        button->set_position({100, 100});
        button->shape_size = {40, 40};
        button->action = "fire";
        button->pressed.connect(button, [this] { events.push_back("pressed"); });
        button->released.connect(button, [this] { events.push_back("released"); });
        // Handing the scene over moves only the owning pointer, not the nodes, so log, holder and
        // button stay valid.
        tree.set_current_scene(std::move(scene));
    }
    // Takes the feed method as a member pointer, so down, move and up share one path: one touch,
    // then one tick, after which the button's state can be checked.
    void at_tick(void (engine::TouchFeed::*what)(int, Vec2), int finger, Vec2 p) {
        (feed.*what)(finger, p);
        tree.step();
    }

    // Has to stand before feed, which is initialized from it.
    engine::SceneTree tree;
    engine::TouchFeed feed{tree};
    EventLog* log = nullptr;
    engine::Node2D* holder = nullptr;
    TouchScreenButton* button = nullptr;
    std::vector<std::string> events;
};

TEST_F(TouchButton, FirstFingerHoldsUntilItLiftsWhateverTheOthersDo) {
    at_tick(&engine::TouchFeed::down, 0, {90, 95});
    EXPECT_TRUE(button->is_pressed());
    at_tick(&engine::TouchFeed::down, 1, {105, 105});  // a second finger inside: ignored
    // The hold goes by finger number, not by place: (300,300) is far outside the shape and finger
    // 0 still has the button.
    at_tick(&engine::TouchFeed::move, 0, {300, 300});  // dragging out does not let go
    at_tick(&engine::TouchFeed::up, 1, {105, 105});    // the other finger lifting does nothing
    EXPECT_TRUE(button->is_pressed());
    EXPECT_EQ(button->finger(), 0);
    // Lifting outside the shape releases as well, otherwise a finger that was dragged away would
    // leave the button stuck.
    at_tick(&engine::TouchFeed::up, 0, {300, 300});
    EXPECT_FALSE(button->is_pressed());
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
    // Touches are not consumed: the scene saw every one of them.
    EXPECT_EQ(log->seen.size(), 5u);
}

TEST_F(TouchButton, ASecondFingerCanTakeItOnceTheFirstLetGo) {
    at_tick(&engine::TouchFeed::down, 0, {100, 100});
    at_tick(&engine::TouchFeed::up, 0, {100, 100});
    // The new finger has another number, so this also shows that the first one's number was
    // forgotten on release.
    at_tick(&engine::TouchFeed::down, 3, {100, 100});
    EXPECT_EQ(button->finger(), 3);
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released", "pressed"}));
}

TEST_F(TouchButton, HiddenTakesNoTouchAndHidingAHeldOneLetsGo) {
    holder->hide();
    at_tick(&engine::TouchFeed::down, 0, {100, 100});
    EXPECT_FALSE(button->is_pressed());
    // Finger 0 lifts while the holder is still hidden, so the next down is a fresh touch and not a
    // second one of the same finger.
    at_tick(&engine::TouchFeed::up, 0, {100, 100});
    holder->show();
    at_tick(&engine::TouchFeed::down, 0, {100, 100});
    ASSERT_TRUE(button->is_pressed());
    holder->hide();  // an ancestor: the button is no longer visible in the tree
    // No step lies between hide() and these checks: the button and its action let go at once, not
    // on the next tick.
    EXPECT_FALSE(button->is_pressed());
    EXPECT_FALSE(engine::InputActions::of(tree).is_action_pressed("fire"));
    // The finger lifts after the button has already let go, and that must not add a second
    // "released" to the events.
    at_tick(&engine::TouchFeed::up, 0, {100, 100});
    EXPECT_EQ(events, (std::vector<std::string>{"pressed", "released"}));
}

TEST_F(TouchButton, HoldsItsActionWhilePressed) {
    auto& actions = engine::InputActions::of(tree);
    at_tick(&engine::TouchFeed::down, 0, {100, 100});
    EXPECT_TRUE(actions.is_action_pressed("fire"));
    EXPECT_TRUE(actions.is_action_just_pressed("fire"));
    // A tick without any touch: the hold lasts, while "just pressed" has had its one tick.
    tree.step();
    EXPECT_TRUE(actions.is_action_pressed("fire"));
    EXPECT_FALSE(actions.is_action_just_pressed("fire"));
    at_tick(&engine::TouchFeed::up, 0, {100, 100});
    EXPECT_FALSE(actions.is_action_pressed("fire"));
}

TEST_F(TouchButton, ShapeFollowsTheNodesTransform) {
    struct Case {
        const char* what;
        std::string shape;
        float rotation;
        Vec2 scale;
        Vec2 point;
        bool inside;
    };
    // A quarter of pi, which is 45 degrees, not a quarter turn.
    const float quarter = std::numbers::pi_v<float> / 4;
    // Worked from half a side, 20, and radius 32. Turned by 45 degrees the square's tip reaches 20
    // * 1.414 = 28.3, so 127 is inside, while (119,119) lies 26.9 out along a direction where the
    // edge is at 20. Scale 2 moves the right edge to 140. (125,125) is 35.4 from the centre,
    // outside the circle, and at scale 2 the radius is 64, so 60 away is inside.
    const Case cases[] = {
        {"square corner", "rectangle", 0, {1, 1}, {119, 119}, true},
        {"just outside", "rectangle", 0, {1, 1}, {121, 100}, false},
        {"turned square: corner swung away", "rectangle", quarter, {1, 1}, {119, 119}, false},
        {"turned square: tip on the axis", "rectangle", quarter, {1, 1}, {127, 100}, true},
        {"scaled square", "rectangle", 0, {2, 1}, {139, 100}, true},
        {"mirrored square", "rectangle", 0, {-1, 1}, {85, 100}, true},
        {"circle edge", "circle", 0, {1, 1}, {100, 131}, true},
        {"circle corner", "circle", 0, {1, 1}, {125, 125}, false},
        {"scaled circle", "circle", 0, {2, 2}, {160, 100}, true},
    };
    for (const Case& c : cases) {
        button->shape = c.shape;
        // Set for rectangles too, which must not look at it: (121,100) is within 32 of the centre
        // and still counts as outside.
        button->shape_radius = 32;
        // One button serves all the cases, so each sets rotation and scale anew, or the turn of
        // one case would leak into the next.
        button->set_rotation(c.rotation);
        button->set_scale(c.scale);
        EXPECT_EQ(button->contains(c.point), c.inside) << c.what;
    }
}

// A touch lands on the canvas, so the shape is where the button is drawn:
// moved by its canvas layer's offset, or by the camera in the world.
TEST(TouchButtonSeen, ThroughALayerOrACameraTakesTheTouchWhereItIsDrawn) {
    engine::SceneTree tree;
    engine::TouchFeed feed{tree};
    engine::Node* scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene"));
    auto* layer = scene->make_child<engine::CanvasLayer>();
    // Moves what is drawn on the layer 50 to the right, so the button at (100,100) is touched at
    // (150,100) and no longer at its own position.
    layer->offset = {50, 0};
    auto* on_layer = layer->make_child<TouchScreenButton>();
    on_layer->set_position({100, 100});
    auto* camera = scene->make_child<engine::Camera>();
    // The camera stands exactly on the button in the world, which puts that spot at (320,180) on
    // the canvas.
    camera->set_position({1000, 1000});
    camera->make_current();
    auto* in_world = scene->make_child<TouchScreenButton>();
    in_world->set_position({1000, 1000});
    EXPECT_TRUE(on_layer->contains({150, 100}));
    EXPECT_FALSE(on_layer->contains({100, 100}));
    EXPECT_TRUE(in_world->contains({320, 180}));
    EXPECT_FALSE(in_world->contains({1000, 1000}));
    // The same point sent as a real touch, to show that the press itself uses the drawn place and
    // not only contains().
    feed.down(0, {320, 180});
    tree.step();
    EXPECT_TRUE(in_world->is_pressed());
}

TEST_F(TouchButton, FingerStateTracksSeveralFingersAtOnce) {
    auto& touches = engine::Touches::of(tree);
    feed.down(0, {10, 300});
    feed.down(2, {600, 300});
    tree.step();
    feed.move(0, {40, 280});
    tree.step();
    EXPECT_EQ(touches.down(), (std::vector<int>{0, 2}));
    // finger() returns a pointer that the next lines follow, so a null has to end the test here.
    ASSERT_NE(touches.finger(0), nullptr);
    EXPECT_EQ(touches.finger(0)->position, Vec2(40, 280));
    // The start stays where the finger landed while the position follows it.
    EXPECT_EQ(touches.finger(0)->start, Vec2(10, 300));
    // The last event carries the step from the previous point: (40 - 10, 280 - 300) = (30,-20).
    EXPECT_EQ(log->seen.back().event.relative, Vec2(30, -20));
    feed.up(2);
    tree.step();
    EXPECT_FALSE(touches.is_down(2));
    EXPECT_EQ(touches.count(), 1u);
}

}  // namespace
}  // namespace test
