// Buttons act when each screen needs them to, and touches reach the controls
// that are on top, as their filters say.
#include "engine/render/CanvasLayer.h"
#include "engine/render/ColorRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "tests/engine/input/EventLog.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::BaseButton;
using engine::Button;
using engine::InputFilter;
using engine::Rect2;
using engine::Vec2;
using Mode = BaseButton::ActionMode;

// Empty on purpose: it groups the tests by name, and a fresh fixture per test means no finger,
// node or log line carries over.
class Buttons : public UiFixture {};

// The buttons below are 50 x 40 at (100, 100) or (110, 110), so (120, 120) hits both places and
// (300, 300) misses both. Moving or resizing a button means checking both points again.
const Vec2 kInside{120, 120}, kOutside{300, 300};

// One button runs through all the cases, so a case must end with the finger lifted and the log
// emptied, or the next one starts from a held button. The fixture's down, move and up step the
// tree once per call, which is why the log can be read right after them.
TEST_F(Buttons, EachActionModeActsAtItsMoment) {
    struct Case {
        const char* what;
        Mode mode;
        Vec2 lift_at;
        Lines after_down, after_lift;
    };
    // The lift position separates the two release modes: outside, Release raises just the up,
    // while AnyRelease still raises the press. Where a lift does press, the press comes before the
    // up.
    const Case cases[] = {
        {"press: at the touch-down", Mode::Press, kInside, {"B down", "B pressed"}, {"B up"}},
        {"press: a lift outside changes nothing",
         Mode::Press,
         kOutside,
         {"B down", "B pressed"},
         {"B up"}},
        {"release inside", Mode::Release, kInside, {"B down"}, {"B pressed", "B up"}},
        {"release outside: nothing", Mode::Release, kOutside, {"B down"}, {"B up"}},
        {"any release, inside", Mode::AnyRelease, kInside, {"B down"}, {"B pressed", "B up"}},
        {"any release, outside", Mode::AnyRelease, kOutside, {"B down"}, {"B pressed", "B up"}},
    };
    auto* b = add<Button>(scene, "B", Rect2(100, 100, 50, 40));
    watch(b);
    for (const Case& c : cases) {
        b->action_mode = c.mode;
        down(kInside);
        EXPECT_EQ(take(), c.after_down) << c.what;
        EXPECT_TRUE(b->is_pressed()) << c.what;
        move(kOutside);  // dragging out never lets go
        // For the inside cases this brings the finger back after it left, so leaving and returning
        // must not cost the button its press.
        move(c.lift_at);
        // Covers both moves at once, since the log was last emptied after the touch-down.
        EXPECT_EQ(take(), Lines{}) << c.what;
        up(c.lift_at);
        EXPECT_EQ(take(), c.after_lift) << c.what;
        EXPECT_FALSE(b->is_pressed()) << c.what;
    }
}

// Finger 1 lands and lifts while finger 0 holds the button. Its touch-down must add no second
// down, and its lift must neither press the button nor release it.
TEST_F(Buttons, OneFingerHoldsAButtonAndOnlyItsLiftCounts) {
    auto* b = add<Button>(scene, "B", Rect2(100, 100, 50, 40));
    watch(b);
    down(kInside, 0);
    down(kInside, 1);
    up(kInside, 1);
    EXPECT_EQ(take(), (Lines{"B down"}));
    up(kInside, 0);
    EXPECT_EQ(take(), (Lines{"B pressed", "B up"}));
}

// Both buttons fill the same rectangle and the later one is on top, so an empty log proves two
// things: the disabled button raised nothing, and the touch did not fall through to the one below.
TEST_F(Buttons, ADisabledButtonDoesNothingButStillCoversWhatIsUnderIt) {
    auto* under = add<Button>(scene, "Under", Rect2(100, 100, 50, 40));
    auto* b = add<Button>(scene, "B", Rect2(100, 100, 50, 40));
    watch(under);
    watch(b);
    b->disabled = true;
    tap(kInside);
    EXPECT_EQ(take(), Lines{});
    EXPECT_FALSE(b->is_pressed());
    // Disabled while held: the hold ends, the press never comes.
    b->disabled = false;
    down(kInside);
    // Set between the touch-down and the lift. The down was already raised, so the matching up
    // must still come.
    b->disabled = true;
    up(kInside);
    EXPECT_EQ(take(), (Lines{"B down", "B up"}));
}

// The two buttons overlap from (110, 110) to (150, 140), and the touch at (120, 120) lies in that
// shared part. Press mode makes each button that is reached log its press at the touch-down, so
// the log order is the order of delivery.
TEST_F(Buttons, TouchesGoTopmostFirstByEachFilter) {
    struct Case {
        const char* what;
        InputFilter top_filter;
        Lines expected;
    };
    const Case cases[] = {
        {"stop: the top takes it alone", InputFilter::Stop, {"Top pressed"}},
        {"pass: the top, then the one under it",
         InputFilter::Pass,
         {"Top pressed", "Bottom pressed"}},
        {"ignore: only the one under it", InputFilter::Ignore, {"Bottom pressed"}},
    };
    auto* bottom = add<Button>(scene, "Bottom", Rect2(100, 100, 50, 40));
    auto* top = add<Button>(scene, "Top", Rect2(110, 110, 50, 40));
    for (Button* b : {bottom, top}) {
        b->action_mode = Mode::Press;
        watch(b);
    }
    for (const Case& c : cases) {
        top->input_filter = c.top_filter;
        tap(kInside);
        // Drops the down and up lines, leaving the presses in the order they came.
        std::erase_if(log, [](const std::string& l) { return !l.ends_with("pressed"); });
        EXPECT_EQ(take(), c.expected) << c.what;
    }
}

// The stages build on each other: what is hidden, shown or added in one stays for the next, so
// they cannot be reordered freely.
TEST_F(Buttons, DrawingOrderLayersAndVisibilityDecideWhoIsOnTop) {
    auto* b = add<Button>(scene, "B", Rect2(100, 100, 50, 40));
    b->action_mode = Mode::Press;
    watch(b);
    auto* layer = named<engine::CanvasLayer>(scene, "Hud");
    auto* panel = add<engine::Panel>(layer, "Panel", Rect2(0, 0, 640, 360));
    // A layer draws over the default canvas, so its panel covers the button.
    tap(kInside);
    EXPECT_EQ(take(), Lines{});
    layer->hide();  // a hidden layer takes nothing
    tap(kInside);
    EXPECT_EQ(take(), (Lines{"B down", "B pressed", "B up"}));
    layer->show();
    // The layer is visible again but its panel is not, so hiding a control alone must also take it
    // out of the way.
    panel->hide();
    tap(kInside);
    EXPECT_EQ(take(), (Lines{"B down", "B pressed", "B up"}));
    // A picture lets touches through unless a scene makes it stop them.
    auto* picture = add<engine::ColorRect>(layer, "Picture", Rect2(0, 0, 640, 360));
    tap(kInside);
    EXPECT_EQ(take(), (Lines{"B down", "B pressed", "B up"}));
    picture->input_filter = InputFilter::Stop;
    tap(kInside);
    EXPECT_EQ(take(), Lines{});
    // Within one canvas the later sibling and the higher z-index are on top.
    layer->hide();
    auto* later = add<Button>(scene, "Later", Rect2(100, 100, 50, 40));
    later->action_mode = Mode::Press;
    watch(later);
    tap(kInside);
    EXPECT_EQ(take(), (Lines{"Later down", "Later pressed", "Later up"}));
    // B is the earlier sibling and has just lost to Later, so the z-index must outweigh sibling
    // order.
    b->z_index = 1;
    tap(kInside);
    EXPECT_EQ(take(), (Lines{"B down", "B pressed", "B up"}));
}

// The log is read after both the hiding and the lift, so the test fixes that one up comes and no
// press, but not which of the two steps raises it.
TEST_F(Buttons, HidingAHeldButtonLetsGoWithoutAPress) {
    auto* b = add<Button>(scene, "B", Rect2(100, 100, 50, 40));
    watch(b);
    down(kInside);
    b->hide();
    up(kInside);
    EXPECT_EQ(take(), (Lines{"B down", "B up"}));
    EXPECT_FALSE(b->is_pressed());
}

// The panel covers the whole area and takes the touch, yet the log node must still record it, as
// the finger number followed by the position.
TEST_F(Buttons, ScriptsSeeEveryTouchEvenOnesAControlStopped) {
    auto* events = scene->make_child<EventLog>("Log");
    add<engine::Panel>(scene, "Panel", Rect2(0, 0, 640, 360));
    tap(kInside);
    EXPECT_EQ(events->lines(), (Lines{"down 0 (120,120)", "up 0 (120,120)"}));
}

}  // namespace
}  // namespace test
