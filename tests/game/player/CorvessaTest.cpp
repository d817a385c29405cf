// Zezid 11's abilities in the training arena: the bomb mark and its
// detonation, the coin's arc and its blast on the dummy's feet, and the
// homing bomb's walk, its three blasts, its hold under the time powers and
// the button it keeps off while it lives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/render/AnimatedSprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/projectiles/CoinCV.h"
#include "game/player/projectiles/GRV.h"
#include "game/state/SceneNames.h"
#include "tests/game/player/AbilityStage.h"

namespace test {
namespace {

using engine::Vec2;

class Corvessa : public ::testing::Test, public AbilityStage {
protected:
    Corvessa() { ready_zezid(game::zezid::Corvessa, 200); }

    // Searches by type, so the node's name doesn't matter. It returns the first bomb found, or
    // null once none is left, which is how the tests see that it has gone.
    game::GRV* bomb() const {
        engine::Node* ys = h.node("YSorting");
        for (size_t i = 0; i < ys->child_count(); ++i)
            if (auto* b = dynamic_cast<game::GRV*>(ys->child(i))) return b;
        return nullptr;
    }
    game::CoinCV* throw_coin(Vec2 from, Vec2 way) {
        auto made = engine::SceneLibrary::instantiate(std::string(game::scenes::kCoinCV.path));
        auto* coin = dynamic_cast<game::CoinCV*>(made.get());
        EXPECT_NE(coin, nullptr);
        // Start and direction are set before the coin enters the tree, so they are in place when
        // it does. The scene then owns the coin, and the returned pointer is good only while the
        // coin lives.
        coin->start_pos = from;
        coin->velocity = way;
        h.tree().current_scene()->add_child(std::move(made));
        return coin;
    }
    std::string zezid_step() const { return player().stand_animations()->current_animation(); }
};

TEST_F(Corvessa, TheMarkIsTheZezidsTouchAndTheDetonationItsShortStepWithTheClickAfter) {
    // The mark is made by touch, so the dummy has to be close for this test.
    stand_before_dummy(40);
    const int64_t attacks = g.count_attacks;
    press(1);
    step();
    EXPECT_EQ(zezid_step(), "CorvessaStandFirstDopAttack_Up");
    EXPECT_EQ(g.count_attacks, attacks + 1);
    seconds(1.2);
    ASSERT_TRUE(g.bomb_enemy_activated) << "the touch marked the dummy";
    // The same button does something else once the mark is set: instead of another touch it plays
    // the short detonating step.
    press(1);
    step();
    EXPECT_EQ(zezid_step(), "CorvessaStandMiniDopAttack_Up");
    auto* sounds = player().get_node_as<engine::AnimationPlayer>("AUDIO_EFFECT_STANDS");
    // The click is bracketed: not yet playing 0.1 s after the press, and playing at 0.25 s.
    seconds(0.1);
    EXPECT_NE(sounds->current_animation(), "KlockCorvessaEnd");
    seconds(0.15);
    EXPECT_EQ(sounds->current_animation(), "KlockCorvessaEnd");
    seconds(2);
    EXPECT_EQ(contacts_of("BigExplosion"), 1u) << "the dummy's blast, once";
    EXPECT_FALSE(g.bomb_enemy_activated);
}

TEST_F(Corvessa, TheCoinIsTheZezidsThrowAndBurstsOnTheFeetWhereItLands) {
    const int64_t attacks = g.count_attacks;
    press(2);
    step();
    EXPECT_EQ(zezid_step(), "CorvessaStandSecondDopAttack_Up");
    EXPECT_EQ(g.count_attacks, attacks + 1);
    // Read before time moves on, and compared with the start the coin stored, not with its
    // position, which has changed by the time it is found.
    const Vec2 from = player().get_node_as<engine::Node2D>("CoinBulletCreate")->global_position();
    seconds(0.2);
    auto* coin = h.node_as<game::CoinCV>("CoinCV");
    ASSERT_NE(coin, nullptr) << "thrown as the step's shot";
    EXPECT_EQ(coin->start_pos, from);
    EXPECT_EQ(coin->velocity, Vec2(1, 0)) << "the way the player faces";
    seconds(1);
    EXPECT_EQ(count("CoinCV"), 0u) << "the dummy 200 px away stands where it lands";
    EXPECT_EQ(contacts_of("Explosion"), 1u);
}

TEST_F(Corvessa, TheCoinFliesItsArcEachWayEvenInATimeStopAndLiesWhereItLands) {
    const struct {
        Vec2 way;
        bool time_stop;  // the player's: the throw goes on through it
        // The start, then four points the coin must pass. Y grows downward, so 200 to 162 is the
        // climb and 287 the landing. The coin lands 170 px along and 87 px below its start; thrown
        // left, only x is mirrored, so 400 becomes 230.
        Vec2 keys[5];
    } throws[] = {
        {{1, 0}, false, {{100, 200}, {123, 177}, {168, 162}, {220, 187}, {270, 287}}},
        {{-1, 0}, true, {{400, 200}, {377, 177}, {332, 162}, {280, 187}, {230, 287}}},
    };
    for (const auto& t : throws) {
        g.time_stop = t.time_stop;
        game::CoinCV* coin = throw_coin(t.keys[0], t.way);
        std::vector<Vec2> path{coin->global_position()};
        for (int tick = 0; tick < 60; ++tick) {
            // The position is recorded on every tick, and each key has to match one record to
            // within 0.01 px. The arc must therefore reach its keys on a tick, not between two.
            step();
            path.push_back(coin->global_position());
        }
        for (const Vec2& key : std::span(t.keys).subspan(1)) {
            const bool passed = std::any_of(path.begin(), path.end(), [key](Vec2 p) {
                return std::abs(p.x - key.x) < 0.01f && std::abs(p.y - key.y) < 0.01f;
            });
            EXPECT_TRUE(passed) << key.x << "," << key.y;
        }
        EXPECT_EQ(coin->global_position(), t.keys[4]) << "it lies where it landed";
        EXPECT_EQ(coin->frame, game::CoinCV::kLyingFrame);
    }
}

TEST_F(Corvessa, TheFeetSetTheCoinOffOnceTheBossTimeStopLetsGo) {
    game::CoinCV* coin = throw_coin({100, 200}, {1, 0});
    // Time enough to land: by the arc checked above, a throw from (100, 200) comes down at (270,
    // 287), 3 px above where the dummy is put next.
    seconds(1);
    // Raised before the dummy is moved, so that the touch begins inside the time stop and the coin
    // has no free tick in which to go off.
    g.enemy_time_stop = true;
    dummy().set_global_position({270, 290});
    seconds(1);
    EXPECT_EQ(count("CoinCV"), 1u) << "held by the boss's time stop";
    EXPECT_EQ(contacts_of("Explosion"), 0u);
    g.enemy_time_stop = false;
    seconds(0.2);
    EXPECT_EQ(count("CoinCV"), 0u);
    (void)coin;
    seconds(1);
    EXPECT_EQ(contacts_of("Explosion"), 1u) << "its blast, once";
}

TEST_F(Corvessa, TheHomingBombBlastsThreeTimesAndKeepsItsButtonOffWhileItLives) {
    const Vec2 at = player().global_position();
    press(3);
    step();
    game::GRV* b = bomb();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->global_position(), at + Vec2(50, 0)) << "50 px ahead of the player";
    EXPECT_TRUE(g.grv_activated);
    seconds(0.9);
    EXPECT_EQ(b->global_position(), at + Vec2(50, 0)) << "still for a second";
    seconds(0.6);
    // 1.5 s have passed and the first was spent standing, which leaves half a second of walking,
    // or about 41.7 px from the starting point.
    EXPECT_NEAR(b->global_position().x - (at.x + 50), 83.3 * 0.5, 3.0) << "then 83.3 px/s";
    EXPECT_FALSE(button(3).enabled);
    for (int blast = 1; blast <= 3; ++blast) {
        // The limit of 600 ticks turns a bomb that never touches the dummy into a failed check
        // instead of an endless loop.
        for (int i = 0; i < 600 && b->blasts() < blast; ++i) step();
        ASSERT_EQ(b->blasts(), blast);
        seconds(0.45);
        // The count is read 0.45 s and 0.55 s after each touch, on either side of the blast. For
        // the second touch it is 1, then 2.
        EXPECT_EQ(contacts_of("ExplosionGRV", "EnemyNiz"), size_t(blast - 1))
            << "each blast comes 0.5 s after";
        seconds(0.1);
        EXPECT_EQ(contacts_of("ExplosionGRV", "EnemyNiz"), size_t(blast));
        // Left out for the third blast, because the bomb is then on its way out and the pointer
        // may no longer be good.
        if (blast < 3) {
            EXPECT_FALSE(b->moving()) << "it rests after a blast";
        }
    }
    step();
    EXPECT_EQ(bomb(), nullptr) << "gone 0.5 s after its third touch";
    EXPECT_FALSE(g.grv_activated);
    // The button needs one more tick after the flag has dropped before it is enabled again.
    step();
    EXPECT_TRUE(button(3).enabled);
}

TEST_F(Corvessa, TheTimePowersHoldTheBombAndATouchInATimeStopOnlyReArmsIt) {
    press(3);
    step();
    game::GRV* b = bomb();
    ASSERT_NE(b, nullptr);
    // Past the bomb's first second of standing, so it is already walking. Otherwise its stillness
    // under a power would prove nothing.
    seconds(1.2);
    // Pointers to members let one loop raise and lower each of the three flags in turn, with a
    // short walk after each to show that the hold has ended.
    bool game::General::*powers[] = {&game::General::time_stop, &game::General::enemy_time_stop,
                                     &game::General::time_erase};
    for (bool game::General::*power : powers) {
        g.*power = true;
        const Vec2 still = b->global_position();
        seconds(1);
        EXPECT_EQ(b->global_position(), still);
        EXPECT_EQ(b->get_node_as<engine::AnimatedSprite>("Texture")->speed_scale, 0.0f);
        g.*power = false;
        seconds(0.2);
        EXPECT_GT(b->global_position().x, still.x) << "walks on";
    }
    g.time_stop = true;
    // The dummy is put right on the bomb during the stop, so they are touching for the whole
    // second. The blast is counted only after the stop ends, from a new touch.
    dummy().set_global_position(b->global_position());
    seconds(1);
    EXPECT_EQ(b->blasts(), 0) << "a touch in a time stop makes no blast";
    g.time_stop = false;
    seconds(0.3);
    EXPECT_EQ(b->blasts(), 1) << "re-armed, it touches again";
}

// The sectors don't lie evenly about the axes. With y downward, a lean of 0.2 to the left of
// straight down is still Down, while the same lean to the right is already DiagonalDownRight.
TEST(GRVHeading, FollowsTheDirectionToTheEnemy) {
    const struct {
        Vec2 d;
        const char* look;
    } cases[] = {
        {{0, 1}, "Down"},
        {{0, -1}, "Up"},
        {{-0.2f, 0.98f}, "Down"},
        {{0.2f, 0.98f}, "DiagonalDownRight"},
        {{0.5f, -0.86f}, "DiagonalUpRight"},
        {{0.98f, 0.2f}, "Right"},
        {{1, 0}, "Right"},
        {{-1, 0}, "Left"},
        {{-0.98f, -0.2f}, "Left"},
        {{-0.5f, 0.86f}, "DiagonalDownLeft"},
        {{-0.5f, -0.86f}, "DiagonalUpLeft"},
    };
    // The direction is printed with a failure, since several rows share the same expected name.
    for (const auto& c : cases) EXPECT_EQ(game::GRV::heading(c.d), c.look) << c.d.x << "," << c.d.y;
}

}  // namespace
}  // namespace test
