#pragma once
// Boots the real game headless, as the executable does, with a temporary data
// folder and a fixed seed; tests step ticks and read nodes and state.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/SceneTree.h"
#include "engine/input/TouchFeed.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"

namespace test {

class GameHarness final {
public:
    struct Options {
        uint64_t seed = 12345;
        bool boot = true;  // false: an empty tree, for tests that build their own scene
    };
    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();

    engine::SceneTree& tree() { return *tree_; }
    const std::filesystem::path& data_dir() const { return data_.path(); }

    void step(uint64_t ticks = 1);
    void step_seconds(double seconds) { step(engine::SceneTree::seconds_to_ticks(seconds)); }
    // A node by path: absolute ("/root/..."), else relative to the current scene.
    engine::Node* node(std::string_view path) const;
    template <class T>
    T* node_as(std::string_view path) const {
        return dynamic_cast<T*>(node(path));
    }
    std::string scene_name() const { return tree_->current_scene_name(); }
    // The canvas as it stands, drawn offscreen (save() it to look at it).
    Screenshot screenshot() { return Screenshot(*tree_); }

    // Touches at canvas points. Each lands in the next tick and steps the tree:
    // tap is down, one tick, up, one tick; hold keeps the finger down for
    // `ticks` ticks; drag moves it in `ticks` even steps from `from` to `to`
    // and lifts it there.
    void tap(float x, float y, int finger = 0);
    void hold(float x, float y, uint64_t ticks, int finger = 0);
    void drag(engine::Vec2 from, engine::Vec2 to, uint64_t ticks, int finger = 0);
    // The finger touches without stepping, for gestures of several fingers at once.
    engine::TouchFeed& touch();

private:
    TempDir data_;
    std::unique_ptr<engine::SceneTree> tree_;
    std::optional<engine::TouchFeed> touch_;
};

// Adds the test-only assets (tests/assets) to the asset roots, once per process.
void use_test_assets();

}  // namespace test
