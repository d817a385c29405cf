// Global transforms kept for a read-only pass: the same figures as a fresh
// walk, and nothing kept once the pass is over.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Node2D.h"
#include "engine/render/TransformMemo.h"

namespace {

using engine::Node2D;
using engine::Transform2D;
using engine::TransformMemo;
using engine::Vec2;

struct Chain {
    Node2D root{};
    Node2D* arm = root.make_child<Node2D>();
    Node2D* hand = arm->make_child<Node2D>();
    Node2D* finger = hand->make_child<Node2D>();
    Node2D* thumb = hand->make_child<Node2D>();
    Chain() {
        root.position = {100.3f, -7.1f};
        root.scale = {-1.0f, 1.0f};  // mirrored
        arm->position = {12.7f, 3.3f};
        arm->rotation = 0.61f;
        hand->position = {-4.1f, 9.9f};
        hand->scale = {1.7f, 0.4f};
        finger->position = {0.3f, 2.2f};
        finger->rotation = -1.9f;
        thumb->position = {5.0f, -1.0f};
    }
};

TEST(TransformMemo, GivesTheFiguresOfAFreshWalkForEveryItemOfAChain) {
    Chain c;
    const Node2D* items[] = {&c.root, c.arm, c.hand, c.finger, c.thumb};
    std::vector<Transform2D> fresh;
    for (const Node2D* n : items) fresh.push_back(n->global_transform());
    const TransformMemo memo;
    // The leaves first, so their parents are kept on the way up; then asked again.
    for (int round = 0; round < 2; ++round)
        for (size_t i = std::size(items); i-- > 0;)
            EXPECT_EQ(items[i]->global_transform(), fresh[i]) << "item " << i;
}

TEST(TransformMemo, KeepsNothingOnceItEnds) {
    Chain c;
    Vec2 kept;
    {
        const TransformMemo outer;
        kept = c.finger->global_position();
        { const TransformMemo inner; }
        EXPECT_NE(TransformMemo::stamp(), 0u) << "an inner memo's end leaves the outer one alive";
    }
    EXPECT_EQ(TransformMemo::stamp(), 0u);
    c.arm->position.x += 50.0f;
    const Vec2 moved = c.finger->global_position();
    EXPECT_NE(moved, kept);
    const TransformMemo next;
    EXPECT_EQ(c.finger->global_position(), moved);
}

}  // namespace
