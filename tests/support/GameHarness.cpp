/*
 * Sets the engine's process-wide state (asset roots, data folder, random seed) before it makes a
 * tree, then drives that tree in whole ticks. The touch helpers put a finger event into the feed
 * and then step, so each event has a tick of its own. The feed is bound to the tree on its first
 * use.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/io/DataDir.h"
#include "engine/scene/AssetPaths.h"
#include "game/GameBoot.h"

namespace test {

void use_test_assets() {
    auto roots = engine::AssetPaths::roots();
    for (const auto& r : roots)
        if (r == TULVAR_TEST_ASSETS) return;
    roots.emplace_back(TULVAR_TEST_ASSETS);
    engine::AssetPaths::set_roots(std::move(roots));
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

// The data folder and the seed are set before boot, so the boot itself already runs with them. A
// failed boot is a non-fatal failure: the constructor still finishes and the test goes on.
GameHarness::GameHarness(Options options) {
    use_test_assets();
    engine::DataDir::set(data_.path());
    engine::Random::global().seed(options.seed);
    tree_ = std::make_unique<engine::SceneTree>();
    if (options.boot) {
        EXPECT_TRUE(game::boot(*tree_)) << "the game did not boot";
    }
}

// The feed was built on the tree, so it goes first. data_ is destroyed after this body, so its
// folder outlives the tree.
GameHarness::~GameHarness() {
    touch_.reset();
    tree_.reset();
}

void GameHarness::step(uint64_t ticks) {
    for (uint64_t i = 0; i < ticks; ++i) tree_->step();
}

engine::TouchFeed& GameHarness::touch() {
    if (!touch_) touch_.emplace(*tree_);
    return *touch_;
}

void GameHarness::tap(float x, float y, int finger) {
    hold(x, y, 1, finger);
}

void GameHarness::hold(float x, float y, uint64_t ticks, int finger) {
    touch().down(finger, {x, y});
    step(ticks);
    touch().up(finger, {x, y});
    step();
}

void GameHarness::drag(engine::Vec2 from, engine::Vec2 to, uint64_t ticks, int finger) {
    touch().down(finger, from);
    step();
    // i starts at 1, so the last move has weight 1: with 4 ticks the finger goes to 0.25, 0.5,
    // 0.75 and 1 of the way. With 0 ticks it only jumps to `to` on release.
    for (uint64_t i = 1; i <= ticks; ++i) {
        touch().move(finger, from.lerp(to, float(i) / float(ticks)));
        step();
    }
    touch().up(finger, to);
    step();
}

engine::Node* GameHarness::node(std::string_view path) const {
    if (!path.empty() && path.front() == '/') return tree_->root()->get_node(path);
    engine::Node* scene = tree_->current_scene();
    return scene ? scene->get_node(path) : nullptr;
}

}  // namespace test
