// The window works out every scene file in the spare time of its first
// frames: afterwards no instance reads its file, and a file that does not
// build is said and passed over without stopping the rest.
#include <gtest/gtest.h>

#include "engine/scene/SceneLibrary.h"
#include "engine/scene/ScenePreparer.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

using engine::SceneLibrary;

TEST(ScenePreparer, LeavesEverySceneThatBuildsPreparedAndPassesOverTheOthers) {
    use_test_assets();
    SceneLibrary::clear_cache();
    ASSERT_TRUE(SceneLibrary::prepare("Test/Holder"));
    testing::internal::CaptureStderr();
    for (engine::ScenePreparer scenes; scenes.step();) {
    }
    size_t broken = 0, ready = 0;
    for (const std::string& path : SceneLibrary::all_scene_paths()) {
        const bool builds = SceneLibrary::instantiate(path) != nullptr;
        EXPECT_EQ(SceneLibrary::prepared(path), builds) << path;
        ++(builds ? ready : broken);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_GT(broken, 0u) << "the test scenes hold broken files";
    EXPECT_GT(ready, broken);
    EXPECT_NE(said.find("Test/Broken"), std::string::npos) << said;
    SceneLibrary::clear_cache();
}

}  // namespace
}  // namespace test
