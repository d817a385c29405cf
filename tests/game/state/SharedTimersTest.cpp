/*
 * Checks how General's nail timer refills nail_count, where 1 is a ready nail and 0 a spent one,
 * and how General passes events on to the player node. Each test sets a stand and some spent nails
 * through hold(), starts the timer and steps the harness through game time. The pace depends on
 * the stand held, and a stub put in the player's place counts the relayed calls.
 */
#include <algorithm>

#include "tests/game/state/StateTest.h"

namespace test {
namespace {

using game::General;

// Stands in for the player: counts the calls General relays to it.
class PlayerStub final : public engine::Node {
    ENGINE_CLASS(PlayerStub, engine::Node)
public:
    void nail_plus() { ++nails; }
    void arrow_activated() { ++arrows; }
    int nails = 0;
    int arrows = 0;
};

ENGINE_REGISTER(PlayerStub) {
    cls.method("nail_plus", &PlayerStub::nail_plus);
    cls.method("arrow_activated", &PlayerStub::arrow_activated);
}

class Nails : public StateTest {
protected:
    Nails() { h.step(); }
    // Spent places are the first ones: hold(5, 3) gives three zeros, then seven ones. `spent` must
    // not exceed 10.
    void hold(int64_t stand, int spent) {
        g.stand_number = stand;
        g.stand_index_check();
        g.nail_count.assign(10, 1);
        std::fill_n(g.nail_count.begin(), spent, 0);
    }
    long ready() const { return std::count(g.nail_count.begin(), g.nail_count.end(), 1); }
    // Seconds, in whole ticks, until every nail is ready.
    double seconds_to_full() {
        int ticks = 0;
        // The cap of 3600 ticks, one minute, ends the loop when a refill never comes.
        while (ready() < 10 && ticks < 60 * 60) {
            h.step();
            ++ticks;
        }
        return ticks / 60.0;
    }
    PlayerStub* put_player(const std::string& scene, const std::string& parent) {
        engine::Node* s = enter_test_scene(scene);
        engine::Node* holder = s->get_node(parent);
        // The scene's own GGPlayer goes first, so the stub is the one node found under that name.
        holder->remove_child(holder->get_node("GGPlayer"));
        auto* player = holder->make_child<PlayerStub>();
        player->set_name("GGPlayer");
        return player;
    }
};

TEST_F(Nails, SpentNailsComeBackOneARunAtTheActsPace) {
    // Stand, nails spent, seconds to full: stands 5 and 4 take 2 s a nail (7 nails, 14 s), stand 9
    // takes 3 s (2 nails, 6 s).
    const std::tuple<int64_t, int, double> cases[] = {{5, 7, 14}, {4, 1, 2}, {9, 2, 6}};
    for (auto [stand, spent, seconds] : cases) {
        SCOPED_TRACE(stand);
        hold(stand, spent);
        g.nail_timer_start();  // the last nail fired
        EXPECT_NEAR(seconds_to_full(), seconds, 0.2);
        h.step_seconds(5);
        EXPECT_TRUE(g.nail_timer.is_stopped()) << "no runs once all are ready";
    }
}

TEST_F(Nails, TheLastSpentPlaceComesBackFirst) {
    hold(5, 3);
    g.nail_timer_start();
    // Long enough for one 2 s run but not two, so just index 2, the highest spent place, is back.
    h.step_seconds(2.05);
    EXPECT_EQ(g.nail_count, (std::vector<int64_t>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(Nails, EveryNailFiredPostponesTheRefill) {
    hold(5, 1);
    g.nail_timer_start();
    h.step_seconds(1.5);
    g.nail_timer_start();
    g.nail_timer_start();  // however often it starts, one run refills one nail
    // 3.4 s after the first start the nail is still out, since the restart at 1.5 s moved its
    // return to 3.5 s.
    h.step_seconds(1.9);
    EXPECT_EQ(ready(), 9);
    h.step_seconds(0.2);
    EXPECT_EQ(ready(), 10);
}

TEST_F(Nails, NoRefillWhileTheInventoryADialogOrTheBossesTimeStopHolds) {
    bool General::*holds[] = {&General::is_invent_show, &General::dialog_activate,
                              &General::enemy_time_stop};
    for (bool General::*flag : holds) {
        hold(5, 2);
        g.*flag = true;
        g.nail_timer_start();
        // Without the hold, 6 s would bring both nails back.
        h.step_seconds(6);
        EXPECT_EQ(ready(), 8);
        g.*flag = false;
        const double rest = seconds_to_full();  // the run under way, then one more
        EXPECT_GT(rest, 2.0);
        EXPECT_LE(rest, 4.05);
    }
}

TEST_F(Nails, TheRefillAndTheArrowsEndReachThePlayerWhereTheSceneKeepsIt) {
    const std::pair<const char*, const char*> scenes[] = {{"TulvarMap", "SortingY"},
                                                          {"Street", "YSorting"}};
    for (auto [scene, parent] : scenes) {
        SCOPED_TRACE(scene);
        PlayerStub* player = put_player(scene, parent);
        hold(4, 1);
        g.nail_timer_start();
        g.nail_timer_start();
        h.step_seconds(2.1);
        EXPECT_EQ(player->nails, 1);
        g.on_anim_activate_end();
        // Only the TulvarMap player gets the arrow call; in Street the count stays 0.
        EXPECT_EQ(player->arrows, std::string(scene) == "TulvarMap" ? 1 : 0);
        // No connection to the stub may outlast the call, in either scene.
        EXPECT_EQ(g.arrow_activated.connection_count(), 0u);
    }
}

}  // namespace
}  // namespace test
