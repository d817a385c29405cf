// The letterbox bars: in, held, out from wherever they stand, and out on
// every scene change.
#include "engine/render/ColorRect.h"
#include "tests/game/flow/FlowTest.h"

namespace test {
namespace {

class Letterbox : public FlowTest {
protected:
    engine::AnimationPlayer& bars() {
        return *lines.get_node_as<engine::AnimationPlayer>("LinesAnimation");
    }
    float top() { return lines.get_node_as<engine::ColorRect>("Line1")->position().y; }
    float bottom() { return lines.get_node_as<engine::ColorRect>("Line2")->position().y; }
    void expect_out() {
        EXPECT_LE(top() + 40, 0.0f);
        EXPECT_GE(bottom(), 360.0f);
    }
};

TEST_F(Letterbox, BarsComeInStayAndLeave) {
    expect_out();
    lines.start_lines();
    h.step_seconds(0.6);
    EXPECT_EQ(bars().current_animation(), "Aviable");
    EXPECT_EQ(top(), 0.0f);
    EXPECT_EQ(bottom(), 320.0f);

    lines.start_lines();  // held: nothing happens
    h.step();
    EXPECT_EQ(bars().current_animation(), "Aviable");

    lines.end_lines();
    h.step();
    EXPECT_EQ(bars().current_animation(), "End");
    EXPECT_NEAR(top(), 0.0f, 3.0f);
    h.step_seconds(0.6);
    EXPECT_EQ(bars().current_animation(), "");
    expect_out();
}

TEST_F(Letterbox, BarsLeaveFromHalfwayIn) {
    lines.start_lines();
    h.step(15);
    const float reached_top = top(), reached_bottom = bottom();
    ASSERT_LT(reached_top, -5.0f);
    ASSERT_GT(reached_top, -35.0f);

    lines.end_lines();
    h.step();
    // No jump to the held place first: they go on out from where they were.
    EXPECT_LE(top(), reached_top);
    EXPECT_NEAR(top(), reached_top, 3.0f);
    EXPECT_GE(bottom(), reached_bottom);
    EXPECT_NEAR(bottom(), reached_bottom, 3.0f);
    h.step_seconds(0.6);
    expect_out();
}

TEST_F(Letterbox, StartAndFastStartReplaceWhatPlays) {
    lines.start_lines();
    h.step(10);
    lines.start_lines();  // during "Start": it runs on
    h.step(10);
    EXPECT_EQ(bars().current_animation(), "Start");
    EXPECT_GT(bars().current_position(), 0.3);

    lines.end_lines();
    h.step(5);
    lines.start_lines();  // during "End": "Start" over from its beginning
    h.step();
    EXPECT_EQ(bars().current_animation(), "Start");
    EXPECT_LT(bars().current_position(), 0.05);

    h.step_seconds(0.6);
    lines.fast_start_lines();  // whatever plays, "Aviable" included
    EXPECT_EQ(bars().current_animation(), "FastStart");
    h.step(5);
    EXPECT_EQ(bars().current_animation(), "Aviable");
    EXPECT_EQ(top(), 0.0f);
}

TEST_F(Letterbox, EverySceneChangeTakesTheBarsOut) {
    lines.fast_start_lines();
    h.step(5);
    transition.change_scene("Test/Flow/Plain", "Black");
    finish_change();
    EXPECT_NE(bars().current_animation(), "Aviable");
    h.step_seconds(0.6);
    expect_out();
}

}  // namespace
}  // namespace test
