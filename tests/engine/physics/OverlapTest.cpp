/*
 * Places areas and bodies, steps the tree, and checks both who overlaps whom and the enter and
 * exit lines that the fixture logs. Contacts are worked out during a step, so a change made
 * between steps shows only after the next one. Each log line ends in its tick number, which makes
 * the expected strings depend on how many steps ran before: meet() uses up tick 1, so the step
 * after it logs @2. One table of cases covers the geometry of shape pairs, another the ways in
 * which a contact can end.
 */
#include <numbers>

#include "engine/physics/KinematicBody.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace test {
namespace {

using engine::Area;
using engine::Vec2;
using Kind = engine::CollisionShape::Kind;
using Log = std::vector<std::string>;
// 90 degrees; the cases halve it for 45.
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// The label becomes part of the test's name, so it has to be unique and made of letters, digits
// and underscores.
struct ShapeCase {
    const char* label;
    Placement a, b;
    bool overlap;
};

class Shapes : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, OverlapOnTheirTransformedNodes) {
    Area* a = place("A", GetParam().a);
    Area* b = place("B", GetParam().b);
    step();
    // Asked from both sides, as the answer must not depend on which area is the one asking.
    EXPECT_EQ(a->overlaps_area(*b), GetParam().overlap);
    EXPECT_EQ(b->overlaps_area(*a), GetParam().overlap);
}

// The numbers are half sides: the box is 10 by 10 and reaches 5 from its centre.
const Placement kBox = Placement::box({5, 5});
Placement dot(Vec2 at, float radius = 1.0f) {
    return Placement::circle(radius).placed(at);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, Shapes,
    ::testing::Values(
        ShapeCase{"boxes_apart", kBox, kBox.placed({10.5f, 0}), false},
        ShapeCase{"boxes_touching_edges_do_not_overlap", kBox, kBox.placed({10, 0}), false},
        ShapeCase{"boxes_overlapping", kBox, kBox.placed({9.5f, 3}), true},
        // A box turned by 45 degrees reaches 7.07 px along x with its corner.
        ShapeCase{"turned_box_reaches_with_its_corner", kBox.turned(kQuarterTurn / 2),
                  dot({7.9f, 0}), true},
        ShapeCase{"upright_box_does_not", kBox, dot({7.9f, 0}), false},
        // Their bounding boxes meet; the turned box's edge passes the corner by.
        ShapeCase{"turned_box_misses_what_its_box_meets", kBox.turned(kQuarterTurn / 2),
                  kBox.placed({11, 11}), false},
        ShapeCase{"mirrored_box_meets_a_box_behind", kBox.scaled({-1, 1}).shifted({20, 0}),
                  kBox.placed({-29.5f, 0}), true},
        ShapeCase{"circle_misses_a_corner_by_distance", kBox, dot({6.5f, 6.5f}, 2.0f), false},
        ShapeCase{"circle_reaches_a_corner", kBox, dot({6.5f, 6.5f}, 2.2f), true},
        // A shape 20 px in front of a mirrored node stands 20 px behind it.
        ShapeCase{"mirrored_offset_lands_behind", kBox.scaled({-1, 1}).shifted({20, 0}),
                  dot({-20, 0}), true},
        ShapeCase{"mirrored_offset_leaves_the_front", kBox.scaled({-1, 1}).shifted({20, 0}),
                  dot({20, 0}), false},
        ShapeCase{"scaled_circle_grows", Placement::circle(5).scaled({2, 2}), dot({10.5f, 0}),
                  true},
        ShapeCase{"capsule_cap_end", Placement::capsule(5, 30), dot({0, 15.5f}), true},
        ShapeCase{"capsule_round_corner", Placement::capsule(5, 30), dot({5.5f, 15.5f}), false},
        ShapeCase{"capsule_turned_lies_along_x", Placement::capsule(5, 30).turned(kQuarterTurn),
                  dot({15.5f, 0}), true},
        ShapeCase{"capsule_turned_leaves_y", Placement::capsule(5, 30).turned(kQuarterTurn),
                  dot({0, 15.5f}), false},
        ShapeCase{"capsule_across_a_box",
                  Placement::capsule(2, 40).placed({8, 0}).turned(kQuarterTurn / 2),
                  Placement::box({3, 3}).placed({8, 0}), true}),
    [](const auto& info) { return std::string(info.param.label); });

class Overlaps : public PhysicsFixture {
protected:
    // A watches B; both start overlapping and have met.
    void meet() {
        // A spans -5 to 5 and B 1 to 11, so they share 4 px along x.
        a = place("A", kBox);
        b = place("B", kBox.placed({6, 0}));
        step();
        // Drops the enter lines of tick 1, so the log holds just what the test itself causes.
        log.clear();
    }
    Area* a = nullptr;
    Area* b = nullptr;
};

TEST_F(Overlaps, AnAreaAddedOverlappingEntersOnItsFirstTick) {
    a = place("A", kBox);
    // A is alone for five ticks, so B's arrival is seen on tick 6 and cannot be mistaken for the
    // start of the scene.
    step(5);
    b = place("B", kBox.placed({6, 0}));
    // B is in place but no step has run, so there is no contact yet.
    EXPECT_FALSE(a->overlaps_area(*b));
    step();
    EXPECT_EQ(log, (Log{"A enter B@6", "B enter A@6"}));
    EXPECT_EQ(a->get_overlapping_areas(), (std::vector<Area*>{b}));
    // Ten more ticks of the same contact add no line: an enter is told once, not on every tick.
    step(10);
    EXPECT_EQ(log.size(), 2u);
}

// Plain function pointers, so the lambdas in the table cannot capture and have to work through the
// two areas they are given.
struct EndCase {
    const char* label;
    void (*end)(Area& a, Area& b);
    void (*undo)(Area& a, Area& b);  // null: nothing to undo
};

class ContactEnds : public Overlaps, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEnds, WithOneExitAndComesBackWithAFreshEnter) {
    meet();
    GetParam().end(*a, *b);
    step();
    ASSERT_FALSE(log.empty());
    // Only A's line is checked here; what B reports is left open.
    EXPECT_EQ(log[0], "A exit B@2");
    EXPECT_TRUE(a->get_overlapping_areas().empty());  // b may be gone
    // Brings the count to tick 7, so the contact renewed below enters on tick 8. The exit must not
    // be told again on the way.
    step(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A exit B@2"), 1);
    // Without an undo b has been freed, and nothing below may touch it.
    if (!GetParam().undo) return;
    log.clear();
    GetParam().undo(*a, *b);
    step();
    EXPECT_EQ(log.front(), "A enter B@8");
    EXPECT_TRUE(a->overlaps_area(*b));
}

// Every undo puts back exactly what its end changed, leaving the boxes as meet() placed them.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactEnds,
    ::testing::Values(EndCase{"shape_disabled",
                              [](Area&, Area& b) { shape_of(&b)->disabled = true; },
                              [](Area&, Area& b) { shape_of(&b)->disabled = false; }},
                      EndCase{"monitoring_off", [](Area& a, Area&) { a.monitoring = false; },
                              [](Area& a, Area&) { a.monitoring = true; }},
                      EndCase{"monitorable_off", [](Area&, Area& b) { b.monitorable = false; },
                              [](Area&, Area& b) { b.monitorable = true; }},
                      EndCase{"moved_apart",
                              [](Area&, Area& b) {
                                  // B now spans 35 to 45, well clear of A's right edge at 5.
                                  b.set_position({40, 0});
                              },
                              [](Area&, Area& b) {
                                  b.set_position({6, 0});
                              }},
                      EndCase{"mask_changed", [](Area& a, Area&) { a.collision_mask = 2; },
                              [](Area& a, Area&) { a.collision_mask = 1; }},
                      EndCase{"freed", [](Area&, Area& b) { b.queue_free(); }, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Overlaps, AFreedAreaIsStillThereForTheExitHandlers) {
    meet();
    // Only queued: b still exists until the step, which is what lets the exits name it.
    b->queue_free();
    step();
    // Both sides hear of it while the leaving area can still be found by its path.
    EXPECT_EQ(log, (Log{"A exit B@2", "B exit A@2"}));
    // The world has dropped B's entry and only A's remains.
    EXPECT_EQ(tree.service<engine::PhysicsWorld>().object_count(), 1u);
}

TEST_F(Overlaps, AnAreaTakenAwayByAHandlerStillReportsTheExitsOwed) {
    meet();
    // C spans -11 to -1, so it overlaps A but not B, and A has two contacts to lose.
    Area* c = place("C", kBox.placed({-6, 0}));
    step();
    log.clear();
    // Keeps the removed node alive after the handler returns, since C's own exit is still to be
    // reported.
    std::unique_ptr<engine::Node> taken;
    bool once = false;
    a->area_exited.connect(a, [&] {
        // The handler runs for both of A's exits; exchange() returns false only the first time, so
        // C is removed just once.
        if (!std::exchange(once, true)) taken = scene->remove_child(c);
    });
    // Both leave before the same step, so C's exit is still owed when the handler for B's takes C
    // away.
    b->set_position({40, 0});
    c->set_position({-40, 0});
    step();
    EXPECT_EQ(log, (Log{"A exit B@3", "A exit C@3", "C exit A@3", "B exit A@3"}));
}

TEST_F(Overlaps, AHitAreaThatSwitchesItselfOffLandsOnce) {
    meet();
    int hits = 0;
    // The area switches its shape off from within its own enter, while the contacts of that tick
    // are being reported.
    a->area_entered.connect(a, [&] {
        ++hits;
        shape_of(a)->disabled = true;
    });
    // Ends the contact left over from meet(); while it lasted, switching the shape on would bring
    // no fresh enter and the first swing would not count.
    shape_of(a)->disabled = true;
    step();
    for (int swing = 0; swing < 3; ++swing) {
        shape_of(a)->disabled = false;  // the next attack step enables it again
        // Four ticks per swing but one hit, as the handler has switched the shape off after the
        // first. Three swings give 3, not 12.
        step(4);
    }
    EXPECT_EQ(hits, 3);
}

TEST_F(Overlaps, AreasNoticeBodies) {
    a = place("A", kBox);
    // The circle reaches from 7 - 3 = 4, 1 px inside A's edge at 5.
    auto* body = place<engine::KinematicBody>("Body", dot({7, 0}, 3));
    step();
    EXPECT_EQ(log, (Log{"A body enter Body@1"}));
    EXPECT_EQ(a->get_overlapping_bodies(), (std::vector<engine::CollisionObject*>{body}));
    // Bodies have a list of their own and must not turn up among the areas.
    EXPECT_TRUE(a->get_overlapping_areas().empty());
    body->set_position({30, 0});
    step();
    EXPECT_EQ(log.back(), "A body exit Body@2");
}

TEST_F(Overlaps, GroupsChangeWhileTouching) {
    meet();
    std::vector<bool> seen;
    a->area_exited.connect(a, [&](const engine::VariantList& args) {
        // The argument is the area that left. Its groups are read at the exit, so the one added
        // after the contact began has to show.
        seen.push_back(args[0].as_node()->is_in_group("Enemy"));
    });
    b->add_to_group("Enemy");
    b->set_position({40, 0});
    step();
    EXPECT_EQ(seen, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace test
