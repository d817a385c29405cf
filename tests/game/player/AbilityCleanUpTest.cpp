// Every ability of a Zezid used in the training arena: what the abilities put
// in the scene (shots, blasts, overlays, effects) is gone again once it has
// served, so the scene holds as many nodes as before the first press.
#include <gtest/gtest.h>

#include "tests/game/player/AbilityStage.h"
#include "tests/game/player/ZezidRounds.h"

namespace test {
namespace {

class AbilityCleanUp : public ::testing::TestWithParam<ZezidRound> {};

TEST_P(AbilityCleanUp, TheSceneIsBackToItsNodesOnceEveryEffectServed) {
    const ZezidRound& round = GetParam();
    AbilityStage stage;
    stage.ready_zezid(round.zezid, round.distance);
    const size_t before = stage.node_count();
    stage.most_nodes = before;
    for (const AbilityUse& use : round.uses) play_use(stage, use);
    EXPECT_GT(stage.most_nodes, before) << "the abilities put something in the scene";
    stage.seconds(round.lasts);
    EXPECT_EQ(stage.node_count(), before);
}

INSTANTIATE_TEST_SUITE_P(Zezids, AbilityCleanUp, ::testing::ValuesIn(zezid_rounds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
