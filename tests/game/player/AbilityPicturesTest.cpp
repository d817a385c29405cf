// A picture of each Zezid's main ability in flight in the training arena,
// written to ability_shots/ in the test's working folder (the build tree) to
// be looked at.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/player/AbilityStage.h"
#include "tests/game/player/ZezidRounds.h"

namespace test {
namespace {

class AbilityPictures : public ::testing::TestWithParam<ZezidRound> {};

TEST_P(AbilityPictures, ShowTheMainAbilityInFlight) {
    const ZezidRound& round = GetParam();
    AbilityStage stage;
    stage.ready_zezid(round.zezid, round.distance);
    for (size_t i = 0; i < round.main && i < round.uses.size(); ++i) play_use(stage, round.uses[i]);
    const AbilityUse& main = round.uses.at(round.main);
    if (main.from > 0) stage.stand_before_dummy(main.from);
    const size_t before = stage.node_count();
    stage.press(main.slot);
    // A hold longer than the wait is pictured while the button is still held.
    const bool held = main.hold > round.in_flight;
    if (main.hold > 0 && !held) {
        stage.seconds(main.hold);
        stage.release(main.slot);
    }
    stage.seconds(round.in_flight - (held ? 0 : main.hold));
    if (round.flies) {
        EXPECT_GT(stage.node_count(), before) << "something of the ability is in the scene";
    }
    Screenshot shot = stage.h.screenshot();
    ASSERT_TRUE(shot.ok());
    std::filesystem::create_directories("ability_shots");
    EXPECT_TRUE(shot.save("ability_shots/" + round.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Zezids, AbilityPictures, ::testing::ValuesIn(zezid_rounds()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
