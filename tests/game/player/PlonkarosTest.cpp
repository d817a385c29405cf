// The joke Zezid's abilities in the training arena: the rain of twenty homing
// shots with its overlay, each shot's blast on the dummy's feet, the shot's
// looks, its start and its hold under the time powers; the cringe overlay.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/projectiles/PLONKARA.h"
#include "game/state/SceneNames.h"
#include "tests/game/player/AbilityStage.h"
#include "tests/support/CallExisting.h"

namespace test {
namespace {

using engine::Vec2;

class Plonkaros : public ::testing::Test, public AbilityStage {
protected:
    // Each test starts with the Zezid out, so the first press already reaches its abilities.
    Plonkaros() { ready_zezid(game::zezid::PlonkarosFrobbinum); }

    // Looks only at the direct children of YSorting. The pointers go stale as soon as a shot
    // bursts and is freed, so the tests call this again after time has passed instead of keeping
    // the old list.
    std::vector<game::PLONKARA*> shots() const {
        std::vector<game::PLONKARA*> out;
        engine::Node* ys = h.node("YSorting");
        for (size_t i = 0; i < ys->child_count(); ++i)
            if (auto* s = dynamic_cast<game::PLONKARA*>(ys->child(i))) out.push_back(s);
        return out;
    }
    game::PLONKARA* shot_alone(int64_t type, Vec2 at) {
        auto made = engine::SceneLibrary::instantiate(std::string(game::scenes::kPLONKARA.path));
        auto* shot = dynamic_cast<game::PLONKARA*>(made.get());
        EXPECT_NE(shot, nullptr);
        // The type must be set before add_child, because the shot takes its texture and scale from
        // it on entering the tree.
        shot->type = type;
        h.node("YSorting")->add_child(std::move(made));
        // Placed after entering, when the parent's transform can be taken into account.
        shot->set_global_position(at);
        return shot;
    }
    static std::string texture_of(const game::PLONKARA& shot) {
        return shot.get_node_as<engine::Sprite>("Texture")->texture;
    }
};

TEST_F(Plonkaros, TheRainStartsTwentyShotsInAColumnBehindThePlayerAndEachBurstsOnTheFeet) {
    const Vec2 at = player().global_position();
    // The dummy has to be on the right, because the x - 500 expected below is only behind the
    // player if he faces that way.
    ASSERT_LT(at.x, dummy().global_position().x);
    press(1);
    step();
    const auto rain = shots();
    ASSERT_EQ(rain.size(), 20u);
    std::set<int> heights;
    for (const game::PLONKARA* s : rain) {
        EXPECT_EQ(s->type, 2);
        EXPECT_EQ(texture_of(*s), "textures/effects/ABSOLUTE.png")
            << "its type was set before it entered";
        // Each shot's speed lies within a quarter of 10000 either way.
        EXPECT_GE(s->speed, 7500);
        EXPECT_LE(s->speed, 12500);
        EXPECT_FLOAT_EQ(s->global_position().x, at.x - 500);
        // Positive heights are above the player, since y grows downwards.
        heights.insert(int(at.y - s->global_position().y));
    }
    std::set<int> column;
    // Twenty steps of 20 px, from -200 to 180. As the set has twenty members and there are twenty
    // shots, equality also proves that no two share a height.
    for (int i = -10; i <= 9; ++i) column.insert(20 * i);
    EXPECT_EQ(heights, column) << "from 200 px below to 180 px above the player";
    EXPECT_EQ(count("ZABBLE"), 1u);
    EXPECT_NE(h.tree().current_scene()->get_node("ZABBLE"), nullptr) << "on the scene root";

    seconds(0.4);
    for (const game::PLONKARA* s : shots()) EXPECT_FALSE(s->moving()) << "still for half a second";
    seconds(8);
    EXPECT_TRUE(shots().empty()) << "every shot burst on the dummy's feet";
    EXPECT_EQ(contacts_of("BigExplosion"), 20u) << "one blast each, touching once";
    EXPECT_EQ(count("ZABBLE"), 0u);
}

TEST_F(Plonkaros, EachTypeHasItsLook) {
    const struct {
        int64_t type;
        const char* texture;
        float scale;
    } looks[] = {{0, "textures/effects/PLONKARA.png", 1},
                 {1, "textures/effects/BIGPLONKARA.png", 2},
                 {2, "textures/effects/ABSOLUTE.png", 1}};
    for (const auto& l : looks) {
        game::PLONKARA* s = shot_alone(l.type, {100, 100});
        EXPECT_EQ(texture_of(*s), l.texture);
        EXPECT_FLOAT_EQ(s->scale().x, l.scale);
        EXPECT_FLOAT_EQ(s->scale().y, l.scale);
    }
}

TEST_F(Plonkaros, TheTimePowersHoldTheShotAndItGoesOnAfter) {
    bool game::General::*powers[] = {&game::General::time_stop, &game::General::enemy_time_stop,
                                     &game::General::time_erase};
    for (bool game::General::*power : powers) {
        // 200 px to the left of the dummy, so homing must increase x.
        const Vec2 from = dummy().global_position() - Vec2(200, 0);
        game::PLONKARA* s = shot_alone(0, from);
        g.*power = true;
        // Two seconds are well past the shot's own half second of standing still, so only the time
        // power can be holding it.
        seconds(2);
        EXPECT_EQ(s->global_position(), from);
        g.*power = false;
        seconds(0.5);
        EXPECT_GT(s->global_position().x, from.x) << "homes once it may";
        seconds(2);
        EXPECT_EQ(shots().size(), 0u) << "and bursts";
    }
    // The contacts add up over the three rounds: one blast for each power.
    EXPECT_EQ(contacts_of("BigExplosion"), 3u);
}

TEST_F(Plonkaros, EachBlowOfTheZezidSendsOneHomingShotAhead) {
    const struct {
        const char* attack;
        int64_t type;
        double speed;  // the big one is half as fast
    } blows[] = {{"on_attack_activate", 0, 10000}, {"on_attack_activate_big", 1, 5000}};
    for (const auto& b : blows) {
        SCOPED_TRACE(b.attack);
        // Read anew for each blow, since the first one may have moved the player.
        const Vec2 at = player().global_position();
        call_existing(&player(), b.attack);
        seconds(0.3);
        const auto sent = shots();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->type, b.type);
        EXPECT_EQ(sent[0]->speed, b.speed);
        // At 0.3 s the shot is still in its starting pause, so its position can be compared with
        // the player's.
        EXPECT_FALSE(sent[0]->moving());
        // 50 px ahead of the player, who lunges a little with the blow.
        EXPECT_NEAR(sent[0]->global_position().x, at.x + 50, 8);
        EXPECT_EQ(sent[0]->global_position().y, at.y);
        seconds(4);
        EXPECT_TRUE(shots().empty()) << "burst on the dummy's feet";
    }
}

TEST_F(Plonkaros, TheCringeOverlayPlaysOnTheSceneRootAndTheDummyTakesItsBlow) {
    // The total keeps growing, so the blow is measured as a difference of 50.
    const double total = g.all_damage_tren;
    press(2);
    step();
    EXPECT_NE(h.tree().current_scene()->get_node("CRINGE"), nullptr);
    seconds(0.5);
    EXPECT_EQ(g.all_damage_tren, total + 50);
    seconds(1.5);
    EXPECT_EQ(count("CRINGE"), 0u) << "gone with its animation";
}

}  // namespace
}  // namespace test
