// Ten minutes of scripted town play, headless: the heap the game holds after
// the first minute is what it still holds after the tenth. Anything kept per
// touch, per attack, per track or per spawn shows up as growth here.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>

#include "engine/render/Node2D.h"
#include "tests/support/ScriptedPlay.h"

namespace test {
namespace {

size_t heap_in_use() {
    return mallinfo2().uordblks;
}

TEST(LongPlay, TenMinutesInTownHoldNoMoreMemoryThanOne) {
    constexpr uint64_t kMinute = 60 * 60;
    ScriptedPlay play(ScriptedPlay::Scene::Town);
    auto* player = play.harness().node_as<engine::Node2D>("SortingY/GGPlayer");
    ASSERT_TRUE(player);
    const engine::Vec2 start = player->global_position();
    float farthest = 0.0f;
    auto play_until = [&](uint64_t tick) {
        while (play.ticks_played() < tick) {
            play.tick();
            farthest = std::max(farthest, (player->global_position() - start).length());
        }
    };
    play_until(kMinute);
    const size_t after_one = heap_in_use();
    play_until(10 * kMinute);
    const size_t after_ten = heap_in_use();
    EXPECT_LT(after_ten, after_one + (size_t(2) << 20))
        << "after minute 1: " << after_one << " bytes, after minute 10: " << after_ten;
    // The script did play: the town is still the scene, and its player walked.
    EXPECT_EQ(play.harness().scene_name(), "TulvarMap");
    EXPECT_GT(farthest, 10.0f);
}

}  // namespace
}  // namespace test
