// The spin dial as it is drawn: its green arc must lie where the trial
// counts a hit, or a player who aims by the picture misses. The PNG is kept
// in the test temporary folder to be looked at.
#include <cmath>

#include "game/town/SpinBarLesson.h"
#include "tests/game/player/ItemFixture.h"
#include "tests/support/Screenshot.h"

namespace test {
namespace {

using SpinDialPicture = ItemFixture;

bool green(engine::Color c) {
    return c.g > 0.6f && c.g > c.r + 0.25f && c.g > c.b + 0.25f;
}

TEST_F(SpinDialPicture, TheGreenArcIsWhereTheTrialCountsAHit) {
    const struct {
        double quest;
        int64_t item;
        double width;
    } trials[] = {{3.2, 12, 0.25}, {3.3, 14, 0.15}};
    for (const auto& trial : trials) {
        SCOPED_TRACE(trial.item);
        grant(trial.quest);
        hold(trial.item);
        use();
        h.step();
        auto* dial = h.node_as<game::SpinBarLesson>("GUI/Left_Less/SpinBarLesson");
        ASSERT_TRUE(dial->visible());
        const engine::Vec2 hub = dial->global_position();
        Screenshot shot = h.screenshot();
        ASSERT_TRUE(shot.ok());
        EXPECT_TRUE(
            shot.save(::testing::TempDir() + "spin_dial_" + std::to_string(trial.item) + ".png"));
        const double first = g.mini_game_first_number;
        // Times of the turn, and whether the ring shows green where the
        // needle points at each; the needle turns clockwise from straight up.
        const struct {
            double at;
            bool in;
        } marks[] = {{first - 0.03, false},
                     {first + 0.02, true},
                     {first + trial.width / 2, true},
                     {first + trial.width - 0.02, true},
                     {first + trial.width + 0.03, false}};
        for (const auto& m : marks) {
            const double a = m.at * 2 * M_PI;
            const int x = int(std::lround(hub.x + 33 * std::sin(a)));
            const int y = int(std::lround(hub.y - 33 * std::cos(a)));
            EXPECT_EQ(green(shot.pixel(x, y)), m.in) << "at " << m.at << " of the turn";
        }
        h.step_seconds(2);  // the run runs out; the next trial starts afresh
        g.full_quest_delete(engine::Variant(trial.quest));
    }
}

}  // namespace
}  // namespace test
