// The kinetic list: drags scroll it, flicks glide on, taps still press its
// entries, and a scroll never presses what it passes over.
#include "engine/render/CanvasDrawer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridContainer.h"
#include "engine/ui/ScrollContainer.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::Button;
using engine::GridContainer;
using engine::Rect2;
using engine::ScrollContainer;
using engine::Vec2;

// A 200 x 100 box at (100, 50) over a column of 40 px tall entries.
class Scroll : public UiFixture {
protected:
    // Entry i starts at y = 50 + 40 * i while unscrolled. Ten rows are 400 px tall in a 100 px
    // box, which leaves 300 px to scroll; sixty rows leave 2300.
    void fill(int rows) {
        list = add<ScrollContainer>(scene, "List", Rect2(100, 50, 200, 100));
        grid = add<GridContainer>(list, "Grid", Rect2(0, 0, 0, 0));
        grid->separation = {0, 0};
        for (int i = 0; i < rows; ++i) {
            auto* b = add<Button>(grid, "Entry" + std::to_string(i), Rect2(0, 0, 200, 40));
            b->text = "Entry " + std::to_string(i);
            watch(b);
        }
        // The grid was added with no size. Fitting it here gives it the height of its rows at
        // once, without waiting for a tick.
        grid->fit_children();
    }
    // Null until fill runs, which is how the flick test knows whether there is an old list to
    // remove.
    ScrollContainer* list = nullptr;
    GridContainer* grid = nullptr;
};

// Both drags start on Entry0, which spans y 50 to 90. Even the tap scrolls the list by its few
// pixels; the slop decides just whether the lift presses. The scroll is compared with "at least"
// because a glide may add to it.
TEST_F(Scroll, ASmallDragIsStillATapAndALongerOneScrollsWithoutPressing) {
    fill(10);
    for (const float drag : {5.0f, 30.0f}) {
        const bool tap = drag < ScrollContainer::kTapSlop;
        // Puts Entry0 back under the finger for the second drag.
        list->set_scroll_vertical(0);
        this->drag({150, 70}, {150, 70 - drag}, 3);
        steps(30);  // let any glide end
        const Lines pressed{"Entry0 down", "Entry0 pressed", "Entry0 up"};
        const Lines let_go{"Entry0 down", "Entry0 up"};
        EXPECT_EQ(take(), tap ? pressed : let_go) << drag << " px";
        EXPECT_GE(list->scroll_vertical(), int(drag)) << drag << " px";
    }
}

TEST_F(Scroll, FlicksGlideOnByTheirLengthAndTime) {
    struct Case {
        const char* what;
        int rows;
        float flick;
        int move_ticks;   // the drag's moves, one a tick
        int still_ticks;  // held still before the lift
        int glide_ticks;  // 0: no glide
        int end;
    };
    // The glide grows with the square of the flick: 100 px adds 150 and 300 px adds 1350, both
    // 0.015 * flick * flick. By that rule 200 px would add 600 and reach 800, but ten rows end at
    // 300. The 300 px flick has sixty rows so that its 1650 stays clear of the end.
    const Case cases[] = {
        {"a tap", 10, 0, 0, 0, 0, 0},
        {"held still past the window", 10, 60, 3, 10, 0, 60},
        {"100 px: 150 px more in 0.1 s", 10, 100, 3, 0, 6, 250},
        {"300 px: four and a half times in 0.3 s", 60, 300, 3, 0, 18, 300 + 1350},
        {"past the end: stops there", 10, 200, 3, 0, 12, 300},
    };
    for (const Case& c : cases) {
        // A new list per case, so no scroll offset or running glide leaks into the next one.
        if (list) scene->remove_child(list);
        fill(c.rows);
        // Starts well below the box, which ends at y 150, so no entry is held and there is room to
        // drag 300 px upwards.
        down({150, 340});
        for (int i = 1; i <= c.move_ticks; ++i)
            move({150, 340 - c.flick * float(i) / float(c.move_ticks)});
        steps(c.still_ticks);
        EXPECT_EQ(list->scroll_vertical(), int(c.flick)) << c.what;
        up({150, 340 - c.flick});
        if (c.glide_ticks > 0) {
            // It glides on at once and runs its whole time, even held at the end.
            EXPECT_GT(list->scroll_vertical(), int(c.flick)) << c.what;
            // The lift already ran one tick of the glide. For 6 ticks that makes 1 + 4 here,
            // leaving the last for the step below, so the glide must still be running now and be
            // over after it.
            steps(c.glide_ticks - 2);
            EXPECT_EQ(list->glide_count(), 1u) << c.what;
            // A list that hits its end early already stands at the final value, so "not there yet"
            // can be asked only of the others.
            if (int(list->scroll_range().y) != c.end) {
                EXPECT_LT(list->scroll_vertical(), c.end) << c.what;
            }
            steps();
        }
        EXPECT_EQ(list->scroll_vertical(), c.end) << c.what;
        EXPECT_EQ(list->glide_count(), 0u) << c.what;
        steps(30);
        EXPECT_EQ(list->scroll_vertical(), c.end) << c.what;
        take();
    }
}

TEST_F(Scroll, APressAnywhereDragsItUnlessItsScreenBlocksIt) {
    class Blockable final : public ScrollContainer {
    public:
        bool blocked = false;

    protected:
        // Stands in for a screen that blocks its list, switched by the flag in the middle of the
        // test.
        bool input_blocked() const override { return blocked; }
    };
    auto* own = add<Blockable>(scene, "Own", Rect2(100, 50, 200, 100));
    add<engine::Control>(own, "Tall", Rect2(0, 0, 200, 1000));
    drag({500, 300}, {500, 260}, 4);  // far outside its box
    EXPECT_GE(own->scroll_vertical(), 40);
    // The glide must be over before the position is noted, or it would go on moving and spoil the
    // comparison below.
    steps(30);
    const int before = own->scroll_vertical();
    own->blocked = true;
    drag({500, 300}, {500, 200}, 4);
    steps(30);
    EXPECT_EQ(own->scroll_vertical(), before);
    EXPECT_FALSE(own->swiping());
}

TEST_F(Scroll, ContentIsClippedToTheBoxForDrawingAndForTouches) {
    fill(10);
    auto* behind = add<Button>(scene, "Behind", Rect2(100, 150, 200, 100));
    // Moves the button beneath the list. As the later sibling it would be on top and take the
    // touch even if clipping failed.
    scene->move_child(behind, 0);
    watch(behind);
    // Entry3 stands at 170..210 on the canvas, below the box: it is clipped away.
    tap({150, 180});
    EXPECT_EQ(take(), (Lines{"Behind down", "Behind pressed", "Behind up"}));

    engine::NullRenderer out;
    engine::CanvasDrawer().draw(tree, out);
    const Rect2 box(100, 50, 200, 100);
    int clipped = 0;
    for (const auto& call : out.calls())
        if (call.clip) {
            EXPECT_EQ(*call.clip, box);
            ++clipped;
        }
    // All ten entries are drawn with the clip, although just the first three reach into the box.
    // Skipping entries outside it would change this count.
    EXPECT_EQ(clipped, 2 * 10);  // each entry's face and text
}

TEST_F(Scroll, AGridLaysItsVisibleChildrenOutInRowsAndTakesTheirSize) {
    auto* g = add<GridContainer>(scene, "Grid", Rect2(10, 10, 0, 0));
    g->columns = 3;
    g->separation = {2, 3};
    const Vec2 sizes[] = {{10, 5}, {20, 8}, {5, 5}, {12, 20}, {1, 1}, {4, 4}};
    std::vector<engine::Control*> cells;
    for (size_t i = 0; i < std::size(sizes); ++i)
        cells.push_back(add<engine::Control>(g, "C" + std::to_string(i), Rect2({}, sizes[i])));
    // With C4 gone, C5 moves up into the second column of the second row, hence its expected x of
    // 14.
    cells[4]->hide();  // hidden cells take no place
    // The layout is left to the tick here; the test does not call fit_children itself.
    steps();
    // Columns 12, 20, 5 wide; rows 8 and 20 tall.
    const Vec2 expected[] = {{0, 0}, {14, 0}, {36, 0}, {0, 11}, {}, {14, 11}};
    for (size_t i = 0; i < cells.size(); ++i)
        if (i != 4) {
            EXPECT_EQ(cells[i]->position(), expected[i]) << "cell " << i;
        }
    // Gaps count between cells but not after the last: 12 + 20 + 5 + 2 * 2 = 41 wide and 8 + 20 +
    // 3 = 31 tall.
    EXPECT_EQ(g->size, Vec2(41, 31));
}

}  // namespace
}  // namespace test
