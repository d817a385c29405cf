/*
 * Each test builds a small tree inside a Canvas, draws it into a NullRenderer and inspects the
 * recorded calls. A sprite's texture name comes back as the call's path, which is how tests tell
 * who was drawn and in which order. A call also carries its colour, its destination rect and a
 * transform onto the canvas, from which tints and positions are checked. Nodes can be changed
 * between draws, as each draw records the tree afresh.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/CanvasModulate.h"
#include "engine/render/ColorRect.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "tests/support/Named.h"

namespace test {
namespace {

using engine::Color;
using engine::Node2D;
using engine::NullRenderer;
using engine::Sprite;
using engine::Vec2;

// A tree with a scene root, drawn into a recording renderer.
struct Canvas {
    engine::SceneTree tree;
    Node2D* scene = static_cast<Node2D*>(tree.set_current_scene(named<Node2D>("Scene")));
    NullRenderer out;
    engine::CanvasDrawer drawer;

    // Clearing first makes the list cover a single frame. Finish with one result before drawing
    // again, since the next draw clears the same recorder.
    const std::vector<NullRenderer::Call>& draw() {
        out.clear();
        drawer.draw(tree, out);
        return out.calls();
    }
    // Draws a new frame on each call, so the names follow the tree as it stands now.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const auto& c : draw())
            names.push_back(c.kind == NullRenderer::Call::Kind::Rect ? "rect" : c.path);
        return names;
    }
};

// Name and texture are the same string, so keep them distinct within a test that looks calls up by
// path.
Sprite* sprite(engine::Node* parent, const std::string& texture, Vec2 position = {}) {
    auto* s = parent->make_child<Sprite>();
    s->set_name(texture);
    s->texture = texture;
    s->set_position(position);
    return s;
}

// Positions pass through float rotations and scales, so they are compared within 0.001 rather than
// exactly.
void expect_near(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

// A 16 x 16 placeholder (no such file) stands at (100, 50) under a parent
// that mirrors or turns it; where do its image's corners land?
TEST(CanvasDraw, MirroredAndRotatedTransformsPlaceTheImage) {
    struct Case {
        const char* name;
        Vec2 parent_scale;
        float parent_degrees;
        bool flip_h;
        // Where the image's own top-left corner lands, which need not be the leftmost or topmost
        // point: mirroring puts it at x 108 and the other corner at 92.
        Vec2 image_top_left;  // on the canvas
        Vec2 image_bottom_right;
    };
    // The image is centred, so its corners start at -8 and 8. In the last case (-8, -8) doubles to
    // (-16, -16), turns to (16, 16) and moves by (100, 50) to (116, 66). In "turned 90" it becomes
    // (8, -8) and lands at (108, 42).
    const Case cases[] = {
        {"plain", {1, 1}, 0, false, {92, 42}, {108, 58}},
        {"parent mirrored", {-1, 1}, 0, false, {108, 42}, {92, 58}},
        {"flip_h", {1, 1}, 0, true, {108, 42}, {92, 58}},
        {"mirrored twice", {-1, 1}, 0, true, {92, 42}, {108, 58}},
        {"turned 90", {1, 1}, 90, false, {108, 42}, {92, 58}},
        {"scaled and turned 180", {2, 2}, 180, false, {116, 66}, {84, 34}},
    };
    for (const Case& c : cases) {
        // A fresh canvas per case keeps the sprites of earlier cases out of the call count.
        Canvas canvas;
        auto* parent = named<Node2D>(canvas.scene, "Parent");
        parent->set_position({100, 50});
        parent->set_scale(c.parent_scale);
        parent->set_rotation_degrees(c.parent_degrees);
        Sprite* s = sprite(parent, "Textures/Test/NoSuchImage");
        s->flip_h = c.flip_h;
        const auto& calls = canvas.draw();
        ASSERT_EQ(calls.size(), 1u) << c.name;
        // The source's top-left pixel is drawn at the destination's first corner.
        const auto& call = calls[0];
        // Mapping the corner through the call's transform gives the final place, whether a
        // mirroring sits in the rect or in the transform.
        expect_near(call.canvas(call.dst.position), c.image_top_left,
                    std::string(c.name) + " top-left");
        expect_near(call.canvas(call.dst.end()), c.image_bottom_right,
                    std::string(c.name) + " bottom-right");
    }
}

TEST(CanvasDraw, ModulateIsInheritedAndSelfModulateIsNot) {
    Canvas canvas;
    auto* parent = named<Node2D>(canvas.scene, "Parent");
    parent->modulate = {1.0f, 0.5f, 1.0f, 1.0f};
    Sprite* child = sprite(parent, "child");
    child->modulate = {1.0f, 1.0f, 0.5f, 1.0f};
    child->self_modulate = {1.0f, 1.0f, 1.0f, 0.5f};
    sprite(child, "grandchild");
    // A canvas layer starts afresh, whatever tints its parent.
    auto* layer = named<engine::CanvasLayer>(parent, "Layer");
    sprite(layer, "in layer");
    auto* hidden = named<Node2D>(canvas.scene, "Hidden");
    hidden->hide();
    sprite(hidden, "never");

    const auto& calls = canvas.draw();
    // Plain Node2D parents draw nothing themselves, and the sprite under the hidden node gives no
    // call.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].path, "child");
    // Parent, own and self tints multiply: green 0.5 from the parent, blue 0.5 from modulate,
    // alpha 0.5 from self_modulate.
    EXPECT_EQ(calls[0].color, (Color{1.0f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(calls[1].path, "grandchild");
    // Alpha is back to 1 because the child's self_modulate stops at the child, while its modulate
    // carries on.
    EXPECT_EQ(calls[1].color, (Color{1.0f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(calls[2].path, "in layer");
    EXPECT_EQ(calls[2].color, Color{});
}

TEST(CanvasDraw, YSortDrawsChildrenByGlobalYAndKeepsTiesInTreeOrder) {
    Canvas canvas;
    auto* sorting = named<Node2D>(canvas.scene, "Sorting");
    sorting->y_sort_enabled = true;
    // Moves all the children down alike, so their global y values are 100 more than the ones given
    // below.
    sorting->set_position({0, 100});
    sprite(sorting, "low", {0, 30});
    sprite(sorting, "high", {0, 10});
    Sprite* mid = sprite(sorting, "mid", {0, 20});
    // Its global y is 100 + 20 - 50 = 70, the smallest here, yet it is drawn right after "mid".
    sprite(mid, "on mid", {0, -50});  // children follow their parent, whatever their own y
    sprite(sorting, "high too", {0, 10});
    auto* mover = sprite(sorting, "mover", {0, 40});
    // The global y values run 110, 110, 120, 130, 140; "high" comes before "high too" because it
    // was added first.
    EXPECT_EQ(canvas.order(),
              (std::vector<std::string>{"high", "high too", "mid", "on mid", "low", "mover"}));
    // Order follows the y of the moment.
    mover->set_position({0, 0});
    // The mover now has global y 100, less than the 110 of "high".
    EXPECT_EQ(canvas.order().front(), "mover");
    sorting->y_sort_enabled = false;
    // Without sorting the order is that of the tree, where the mover was added last.
    EXPECT_EQ(canvas.order(),
              (std::vector<std::string>{"low", "high", "mid", "on mid", "high too", "mover"}));
}

TEST(CanvasDraw, ZIndexOrdersTheWholeCanvasStably) {
    Canvas canvas;
    Sprite* a = sprite(canvas.scene, "a");
    Sprite* c = sprite(a, "c");
    c->z_index = 2;
    Sprite* d = sprite(c, "d");  // absolute: 0 whatever its parents say
    d->z_as_relative = false;
    Sprite* e = sprite(c, "e");  // relative: 2 + 1
    e->z_index = 1;
    Sprite* b = sprite(canvas.scene, "b");
    b->z_index = -1;
    sprite(canvas.scene, "f");
    // The tree order is a, c, d, e, b, f with depths 0, 2, 0, 3, -1, 0. A stable sort puts b
    // first, keeps a, d, f in tree order, then c and e.
    EXPECT_EQ(canvas.order(), (std::vector<std::string>{"b", "a", "d", "f", "c", "e"}));
}

TEST(CanvasDraw, CanvasLayersIgnoreTheCameraAndDrawInLayerOrder) {
    Canvas canvas;
    auto* camera = canvas.scene->make_child<engine::Camera>();
    camera->set_position({1000, 1000});
    camera->zoom = {0.5f, 0.5f};
    camera->make_current();
    auto* above = named<engine::CanvasLayer>(canvas.scene, "Above");
    above->layer = 2;
    sprite(above, "hud", {5, 5});
    auto* below = named<engine::CanvasLayer>(canvas.scene, "Below");
    below->layer = -1;
    sprite(below, "backdrop", {5, 5});
    // At zoom 0.5 the camera shows 320 x 180 of the world from (840, 910), so this point is (170,
    // 90) into the view and (340, 180) on the canvas.
    sprite(canvas.scene, "world", {1010, 1000});

    const auto& calls = canvas.draw();
    ASSERT_EQ(calls.size(), 3u);
    // Layer -1 is drawn before the world and layer 2 after it, though "Above" was added to the
    // scene first.
    EXPECT_EQ(calls[0].path, "backdrop");
    EXPECT_EQ(calls[1].path, "world");
    EXPECT_EQ(calls[2].path, "hud");
    // Zoom 0.5 is closer: 10 px of world right of the centre are 20 px of canvas.
    expect_near(calls[1].canvas({}), {340, 180}, "world");
    expect_near(calls[2].canvas({}), {5, 5}, "hud");
    above->hide();
    // Hiding the layer takes its sprite along; the backdrop and the world remain.
    EXPECT_EQ(canvas.draw().size(), 2u);
}

// The tint multiplies every item of its own canvas, wherever in it the tint
// node stands, after the items' own tints; an unshaded item and its subtree
// keep their colours, and other canvases are not touched.
TEST(CanvasDraw, ACanvasModulateTintsItsCanvasButNotUnshadedItemsOrOtherLayers) {
    Canvas canvas;
    const Color night{0.5f, 0.5f, 1.0f, 1.0f};
    // Stands ahead of the tint in the tree, and the tint itself is nested under another node, so
    // neither place may matter.
    Sprite* before = sprite(canvas.scene, "before");
    before->modulate = {1.0f, 0.5f, 1.0f, 1.0f};
    auto* deep = named<Node2D>(canvas.scene, "Deep");
    auto* tint = named<engine::CanvasModulate>(deep, "Tint");
    tint->color = night;
    Sprite* glow = sprite(canvas.scene, "glow");
    glow->unshaded = true;
    sprite(glow, "glow child");
    auto* hud = named<engine::CanvasLayer>(canvas.scene, "Hud");
    sprite(hud, "hud");

    const struct {
        const char* path;
        // For "before", its own (1, 0.5, 1) times the night colour (0.5, 0.5, 1) gives (0.5, 0.25,
        // 1).
        Color tinted;
    } want[] = {{"before", {0.5f, 0.25f, 1.0f, 1.0f}},
                {"glow", Color{}},
                {"glow child", Color{}},
                {"hud", Color{}}};
    auto colours = [&] {
        std::map<std::string, Color> by_path;
        // Copies the colours out by path, so the result outlives the next draw.
        for (const auto& c : canvas.draw()) by_path[c.path] = c.color;
        return by_path;
    };
    auto tinted = colours();
    for (const auto& w : want) EXPECT_EQ(tinted[w.path], w.tinted) << w.path;
    tint->enabled = false;
    EXPECT_EQ(colours()["before"], before->modulate) << "a disabled tint leaves the canvas";
}

}  // namespace
}  // namespace test
