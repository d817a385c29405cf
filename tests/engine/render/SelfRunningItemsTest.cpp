/*
 * Steps a scene tree by hand and records what an animated sprite and a particle emitter do on
 * their own, tick by tick. Every run builds a fresh Stage, so tick counts start anew and no state
 * passes from one run to the next except the global random source, which the last test checks on
 * purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/render/Particles.h"

namespace test {
namespace {

using engine::Dict;
using engine::Variant;
using engine::VariantList;

// The tree owns the scene node and must be declared before it, as the node's initialiser uses the
// tree.
struct Stage {
    engine::SceneTree tree;
    engine::Node* scene = tree.set_current_scene(std::make_unique<engine::Node>("Scene"));
};

// Sheet cells shown tick by tick, and at which ticks the animation reported its end.
struct Reel {
    std::vector<int> frames;
    std::vector<uint64_t> finished;
};

Reel run(bool loop, int ticks) {
    Stage s;
    auto* sprite = s.scene->make_child<engine::AnimatedSprite>();
    sprite->hframes = 4;
    sprite->vframes = 2;
    sprite->set_animations(
        Dict{{"Wave", Dict{{"frames", VariantList{3, 4, 5}}, {"fps", 12}, {"loop", loop}}}});
    Reel reel;
    // Connected before play so that no end can be missed. The handler notes the tree's tick count
    // at the moment the signal comes.
    sprite->animation_finished.connect(sprite, [&] { reel.finished.push_back(s.tree.ticks()); });
    sprite->play("Wave");
    for (int i = 0; i < ticks; ++i) {
        s.tree.step();
        // Read after the step, so entry i shows the cell after tick i + 1.
        reel.frames.push_back(sprite->frame);
    }
    return reel;
}

TEST(AnimatedSprite, EachFrameShowsForItsTimeAndTheEndIsReported) {
    // 12 fps at 60 ticks: five ticks a frame.
    const Reel once = run(false, 20);
    // The first cell fills only four entries because the change falls on tick 5, which is entry 4.
    // Three cells of five ticks end at tick 15, and from then on the last cell stays.
    const std::vector<int> expected_once = {3, 3, 3, 3, 4, 4, 4, 4, 4, 5,
                                            5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    EXPECT_EQ(once.frames, expected_once);
    EXPECT_EQ(once.finished, std::vector<uint64_t>{15});

    const Reel looping = run(true, 32);
    // Entry 15 is tick 16, one tick into the second round, so the first cell shows again. The 32
    // ticks take in the ends at 15 and 30 but not the one at 45.
    EXPECT_EQ(looping.frames[15], 3);
    EXPECT_EQ(looping.finished, (std::vector<uint64_t>{15, 30}));
}

// With full explosiveness the six particles leave together, and the wide spread lets their
// directions differ, so a change of seed shows in the positions. They are copied out because the
// stage ends with the call.
std::vector<engine::Vec2> burst(int seed) {
    Stage s;
    auto* p = s.scene->make_child<engine::Particles>();
    p->set_seed(seed);
    p->amount = 6;
    p->one_shot = true;
    p->explosiveness = 1.0f;
    p->initial_velocity = 100.0f;
    p->spread = 180.0f;
    s.tree.step();
    s.tree.step();
    std::vector<engine::Vec2> at;
    for (const auto& q : p->particles()) at.push_back(q.position);
    return at;
}

TEST(Particles, OneShotBurstsOnceThenStopsAndReportsItsEnd) {
    Stage s;
    auto* p = s.scene->make_child<engine::Particles>();
    p->amount = 4;
    p->lifetime = 0.5f;
    p->one_shot = true;
    int finished = 0;
    p->finished.connect(p, [&] { ++finished; });
    std::vector<size_t> alive;
    for (int i = 0; i < 70; ++i) {
        s.tree.step();
        alive.push_back(p->particles().size());
    }
    // Spread over the half second: one new particle every 7.5 ticks.
    EXPECT_EQ(alive[0], 1u);
    // Entry 8 is tick 9, the first entries after 7.5 ticks having passed. The fourth particle
    // comes at about tick 23 and lives 30 ticks, so 70 ticks are enough to see the emitter run
    // empty.
    EXPECT_EQ(alive[8], 2u);
    EXPECT_EQ(*std::max_element(alive.begin(), alive.end()), 4u);
    EXPECT_EQ(alive.back(), 0u);
    EXPECT_FALSE(p->emitting());
    EXPECT_EQ(finished, 1);

    // Same seed, same burst; the game's random source is untouched.
    engine::Random::global().seed(1);
    EXPECT_EQ(burst(5), burst(5));
    EXPECT_NE(burst(5), burst(6));
    // The global source was seeded before the four bursts, so its next number matches the first
    // number of a fresh source only if none of the bursts drew from it.
    EXPECT_EQ(engine::Random::global().randf(), engine::Random(1).randf());
}

}  // namespace
}  // namespace test
