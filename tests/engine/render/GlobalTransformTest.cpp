// Kept global transforms: the very figures of multiplying the chain's local
// transforms from its top down, however and whenever the chain changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/render/Control.h"
#include "engine/render/Node2D.h"

namespace {

using engine::CanvasItem;
using engine::Control;
using engine::Node;
using engine::Node2D;
using engine::Transform2D;
using engine::Vec2;

// What the item's global transform must be, worked out afresh: the local
// transforms of its chain multiplied from the top down.
Transform2D walked(const CanvasItem& item) {
    // Collected from the item upwards, so the top of the chain is the last element.
    std::vector<const CanvasItem*> chain;
    for (const CanvasItem* c = &item; c; c = c->parent_item()) chain.push_back(c);
    Transform2D t = chain.back()->local_transform();
    // Starts one below the top and counts down to the item; a chain of one skips the loop. Float
    // products depend on grouping, so multiplying strictly from the top, ((root * arm) * hand) *
    // finger, is what lets the tests compare exactly.
    for (size_t i = chain.size() - 1; i-- > 0;) t = t * chain[i]->local_transform();
    return t;
}

// Root, arm and hand form a line, and finger, thumb and badge hang beside each other from hand.
// The members initialise in the order declared, so each parent must stay above its children. The
// raw pointers stay good when owned is moved into a tree, since the nodes themselves do not move.
struct Chain {
    std::unique_ptr<Node2D> owned = std::make_unique<Node2D>();
    Node2D* root = owned.get();
    Node2D* arm = root->make_child<Node2D>();
    Node2D* hand = arm->make_child<Node2D>();
    Node2D* finger = hand->make_child<Node2D>();
    Node2D* thumb = hand->make_child<Node2D>();
    Control* badge = hand->make_child<Control>();
    // Uneven figures, a mirrored top and an unequal scale make a product taken in another order or
    // grouping likely to show as a difference.
    Chain() {
        root->set_position({100.3f, -7.1f});
        root->set_scale({-1.0f, 1.0f});  // mirrored
        arm->set_position({12.7f, 3.3f});
        arm->set_rotation(0.61f);
        hand->set_position({-4.1f, 9.9f});
        hand->set_scale({1.7f, 0.4f});
        finger->set_position({0.3f, 2.2f});
        finger->set_rotation(-1.9f);
        thumb->set_position({5.0f, -1.0f});
        badge->set_position({-2.5f, 6.0f});
    }
    // Parents come before their children; a test that wants the leaves first walks the list
    // backwards.
    std::vector<const CanvasItem*> items() const { return {root, arm, hand, finger, thumb, badge}; }
    // Reads every item's transform, so that each keeps one.
    void read_all() const {
        for (const CanvasItem* c : items()) (void)c->global_transform();
    }
    // Compares every item and not only those below a change, so an item wrongly left stale or
    // wrongly altered shows up by its index.
    void expect_all_walked(const char* what) const {
        const std::vector<const CanvasItem*> all = items();
        for (size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i]->global_transform(), walked(*all[i])) << what << ", item " << i;
    }
};

TEST(GlobalTransform, IsTheProductOfTheChainFromItsTopDown) {
    Chain c;
    // The leaves first, so their parents are worked out on the way up; then asked again.
    const std::vector<const CanvasItem*> items = c.items();
    // The first round works the transforms out, and the second asks for them again with nothing
    // changed between.
    for (int round = 0; round < 2; ++round)
        for (size_t i = items.size(); i-- > 0;)
            EXPECT_EQ(items[i]->global_transform(), walked(*items[i])) << "item " << i;
}

TEST(GlobalTransform, FollowsAChangeMadeAfterItWasRead) {
    struct Case {
        const char* what;
        std::function<void(Chain&)> change;
        // Says whether finger's global transform must differ afterwards; it is false where only
        // badge, its sibling, is changed.
        bool moves_finger = true;  // a control beside it moves alone
    };
    const Case cases[] = {
        {"a grandparent moved",
         [](Chain& c) {
             c.arm->set_position({-30.0f, 8.5f});
         }},
        {"a grandparent turned", [](Chain& c) { c.arm->set_rotation(2.2f); }},
        {"a grandparent turned in degrees", [](Chain& c) { c.arm->set_rotation_degrees(45.0f); }},
        {"a grandparent scaled",
         [](Chain& c) {
             c.arm->set_scale({0.5f, -2.0f});
         }},
        {"the top moved",
         [](Chain& c) {
             c.root->set_position({0.0f, 0.0f});
         }},
        {"a parent placed globally",
         [](Chain& c) {
             c.hand->set_global_position({7.0f, 7.0f});
         }},
        {"a control moved",
         [](Chain& c) {
             c.badge->set_position({1.0f, 1.0f});
         },
         false},
        // As an animation or a scene file sets them: through the class registry.
        {"a grandparent's position set by name",
         [](Chain& c) {
             // Setting by name must drop the kept transforms just as the setter does, so the same
             // value is used as in the first case.
             c.arm->set("position", Vec2{-30.0f, 8.5f});
         }},
        {"a grandparent's rotation set by name", [](Chain& c) { c.arm->set("rotation", 2.2); }},
        {"a grandparent's scale set by name",
         [](Chain& c) {
             c.arm->set("scale", Vec2{3.0f, 3.0f});
         }},
        {"a control's position set by name",
         [](Chain& c) {
             c.badge->set("position", Vec2{9.0f, -9.0f});
         },
         false},
    };
    for (const Case& k : cases) {
        Chain c;
        // Without this read no item would hold an earlier transform, and a change that failed to
        // refresh one would go unnoticed.
        c.read_all();
        const Transform2D before = c.finger->global_transform();
        k.change(c);
        c.expect_all_walked(k.what);
        // Also catches a case whose change has no effect, which the comparison with the walked
        // product alone would pass.
        EXPECT_EQ(c.finger->global_transform() != before, k.moves_finger) << k.what;
    }
}

TEST(GlobalTransform, FollowsASubtreeMovedToAnotherParent) {
    Chain c;
    c.read_all();
    // The counter belongs to the class and not to one item, so it is read just before the move it
    // is meant to notice.
    const uint64_t version = CanvasItem::transform_version();
    // Under the top directly, then under a plain node, where the chain starts afresh.
    c.root->add_child(c.arm->remove_child(c.hand));
    c.expect_all_walked("under the top");
    EXPECT_GT(CanvasItem::transform_version(), version);
    Node plain;
    plain.add_child(c.root->remove_child(c.hand));
    // A plain Node is no canvas item, so the chain ends at hand and only two local transforms are
    // multiplied.
    EXPECT_EQ(c.finger->global_transform(),
              c.hand->local_transform() * c.finger->local_transform());
}

TEST(GlobalTransform, FollowsANodeThatLeftTheTreeAndCameBackUnderAnotherParent) {
    engine::SceneTree tree;
    Chain c;
    // Ownership goes to the tree here; c keeps raw pointers, valid as long as the tree holds the
    // nodes.
    tree.root()->add_child(std::move(c.owned));
    auto* other = tree.root()->make_child<Node2D>();
    other->set_position({-50.0f, 20.0f});
    other->set_rotation(0.3f);
    c.read_all();
    // This local pointer alone keeps the subtree alive while it is outside the tree.
    std::unique_ptr<Node> hand = c.arm->remove_child(c.hand);
    EXPECT_FALSE(c.finger->is_inside_tree());
    other->add_child(std::move(hand));
    EXPECT_TRUE(c.finger->is_inside_tree());
    EXPECT_EQ(c.finger->global_transform(), walked(*c.finger));
    // Spells the product out without parent_item, so the check does not rest on the same chain
    // that walked follows.
    EXPECT_EQ(c.finger->global_transform(),
              other->local_transform() * c.hand->local_transform() * c.finger->local_transform());
}

TEST(GlobalTransform, SettingTheValueAnItemHasChangesNothing) {
    Chain c;
    c.read_all();
    // Read after read_all, so that only the setters below can account for a difference.
    const uint64_t version = CanvasItem::transform_version();
    c.arm->set_position(c.arm->position());
    c.arm->set_rotation(c.arm->rotation());
    c.arm->set_scale(c.arm->scale());
    c.badge->set_position(c.badge->position());
    // The way in by name must recognise an equal value as well.
    c.arm->set("position", c.arm->position());
    c.arm->set("scale", c.arm->scale());
    c.badge->set("position", c.badge->position());
    EXPECT_EQ(CanvasItem::transform_version(), version);
    // Moves from 0.61 to 0.62, a real change, which shows that the counter does advance and the
    // equality above means something.
    c.arm->set_rotation(0.62f);
    EXPECT_GT(CanvasItem::transform_version(), version);
}

}  // namespace
