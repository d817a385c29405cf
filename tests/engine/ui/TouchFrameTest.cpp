// A finger lands on the frame the player saw: the first touch-down after a
// frame is tested against that frame's list, and once anything of the tree has
// run since, against the tree as it stands.
#include <functional>

#include "engine/render/CanvasFrame.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::BaseButton;
using engine::Button;
using engine::Rect2;

class TouchFrame : public UiFixture {
protected:
    TouchFrame() {
        for (Button* button : {a, b}) {
            button->action_mode = BaseButton::ActionMode::Press;
            watch(button);
        }
    }
    void draw() { engine::CanvasFrame::of(tree).draw(tree, renderer); }
    uint64_t walks() { return engine::CanvasFrame::of(tree).walks(); }
    Lines presses() {
        std::erase_if(log, [](const std::string& l) { return !l.ends_with("pressed"); });
        return take();
    }

    engine::NullRenderer renderer;
    Button* a = add<Button>(scene, "A", Rect2(0, 0, 50, 40));
    Button* b = add<Button>(scene, "B", Rect2(100, 0, 50, 40));
};

TEST_F(TouchFrame, TheFirstTouchAfterAFrameReadsItsListAnyLaterOneTheTree) {
    // A's press moves B away: a second finger landing on B's old place in the
    // same tick must find nothing there.
    a->pressed.connect(a, [this] { b->set_position({300, 0}); });
    draw();
    const uint64_t drawn = walks();
    feed.down(0, {10, 10});
    feed.down(1, {110, 10});
    tree.step();
    EXPECT_EQ(presses(), (Lines{"A pressed"}));
    EXPECT_EQ(walks(), drawn + 1) << "the first touch reads the frame, the second walks the tree";
}

TEST_F(TouchFrame, AnythingOfTheTreeChangedSinceTheFrameMakesItStale) {
    struct Case {
        const char* what;
        std::function<void()> change;
        Lines pressed_at_b;  // a finger where B was drawn
    };
    Button* cover = nullptr;
    const Case cases[] = {
        {"a tick", [this] { tree.step(); }, {"B pressed"}},
        {"B moved away",
         [this] {
             b->set_position({300, 0});
         },
         {}},
        {"a node added over B",
         [&] { cover = add<Button>(scene, "Cover", Rect2(100, 0, 50, 40)); },
         {}},
    };
    for (const Case& c : cases) {
        b->set_position({100, 0});
        tree.step();
        draw();
        c.change();
        const uint64_t before = walks();
        feed.down(0, {110, 10});
        tree.step();
        EXPECT_EQ(presses(), c.pressed_at_b) << c.what;
        EXPECT_EQ(walks(), before + 1) << c.what;
        up({110, 10});
        if (cover) cover->queue_free();
        cover = nullptr;
    }
}

}  // namespace
}  // namespace test
