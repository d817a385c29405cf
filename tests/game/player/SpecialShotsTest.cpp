// The nail, seal and spin Zezids' shots of their own on an empty stage with
// stub hurt boxes: the black hole's fall, hole and homing; the sound symbols'
// reach and feet contact; the spin ball out and back; the barrage nail; the
// nail holes around the enemy; their trails.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/effects/TrailLine.h"
#include "game/player/projectiles/BlackHoleBullet.h"
#include "game/player/projectiles/SimvolMundrel2.h"
#include "game/player/projectiles/SpinBall.h"
#include "game/state/General.h"
#include "tests/support/EmptyStage.h"

namespace test {
namespace {

using engine::Vec2;

// Starts with the player at x 100 facing right and the enemy 300 px away. Tests build a new Stage
// for each case, so flags, positions and the contact count of one case cannot leak into the next.
class Stage : public EmptyStage {
public:
    Stage() : EmptyStage("Stage") {
        g.player_direct = "right";
        g.player_pos = {100, 205};
        g.enemy_position = {400, 205};
    }
    // A box of one group; it counts the areas of `carrier` that enter it.
    engine::Area* box(const char* group, Vec2 at, const char* carrier, Vec2 extents = {10, 20}) {
        // The node takes its name from the group as well, so a test can look the box up later by
        // that name and move it. The root takes ownership of the area; the returned pointer is
        // only borrowed.
        auto area = std::make_unique<engine::Area>(group);
        area->add_to_group(group);
        area->make_child<engine::CollisionShape>("Shape")->set("extents", extents);
        auto* added = static_cast<engine::Area*>(root().add_child(std::move(area)));
        added->set_global_position(at);
        // The handler keeps the carrier pointer, not a copy of its text, so the string has to
        // outlive the box; the callers pass string literals. Areas outside the carrier group are
        // ignored, and one that leaves and enters again would count twice.
        added->area_entered.connect(added, [this, carrier](engine::Node* a) {
            if (a && a->is_in_group(carrier)) ++contacts;
        });
        return added;
    }

    // Sum over all boxes of this stage. Nothing resets it, so a test that expects 1 also proves
    // that no earlier contact took place.
    int contacts = 0;
};

// ---- Every shot tells the enemy which way it flies -----------------------------------

TEST(PlayersShots, EachSetsTheDirectionOfTheLastShotAsItIsMade) {
    for (const char* scene :
         {"Scenes/BlackHoleBullet", "Scenes/SimvolMundrel2", "Scenes/SpinBall",
          "Scenes/MundrelAct1Nails", "Scenes/PLONKARA", "Scenes/GRV", "Scenes/CoinCV"}) {
        Stage s;
        s.g.player_direct = "left";
        // The opposite value goes in first, so a shot that writes nothing fails. No tick runs
        // between the making of the shot and the check: the direction has to be set by then.
        s.g.pre_bullet_direct = "right";
        s.add(scene, {100, 100});
        EXPECT_EQ(s.g.pre_bullet_direct, "left") << scene;
    }
}

// ---- Black hole ---------------------------------------------------------------

TEST(BlackHole, FallsOpensThenHomesOnTheEnemysFeet) {
    Stage s;
    // Height 167 is where the fall ends: 100 plus 66.7 px. The homing is then level, and its whole
    // speed shows in x.
    s.g.enemy_position = {400, 167};
    auto* hole = s.add<game::BlackHoleBullet>("Scenes/BlackHoleBullet", {100, 100});
    s.h.step_seconds(0.2);
    EXPECT_NEAR(hole->global_position().y - 100, 66.7, 6) << "about 67 px of fall";
    EXPECT_TRUE(hole->is_hole());
    const Vec2 opened = hole->global_position();
    s.h.step_seconds(0.5);
    EXPECT_EQ(hole->global_position(), opened) << "still until 0.8 s";
    EXPECT_EQ(s.h.node_as<engine::Sprite>("BlackHoleBullet/Sprite")->frame, 8);
    // This brings the clock to 1.3 s, which is 0.5 s of homing, or about 83 px at 166.7 px/s. The
    // bound of 50 px leaves room for the start of the movement.
    s.h.step_seconds(0.6);
    EXPECT_GT(hole->global_position().x, opened.x + 50) << "homing at 166.7 px/s";
    EXPECT_NEAR(hole->global_position().y, 167, 6);
}

TEST(BlackHole, HurtsTheFeetFromAThirdOfASecondAndEndsOnceTheTimeStopsAreOver) {
    const struct {
        const char* what;
        // Pointer to the flag that the case raises; null means the case runs without a stop, so it
        // is tested before each use.
        bool game::General::*stop;
    } cases[] = {{"no stop", nullptr},
                 {"time_stop", &game::General::time_stop},
                 {"enemy_time_stop", &game::General::enemy_time_stop}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.box("EnemyNiz", {100, 160}, "BlackHole");
        s.add("Scenes/BlackHoleBullet", {100, 100});
        s.h.step_seconds(0.25);
        EXPECT_EQ(s.contacts, 0) << "its nail passes the feet harmless";
        // The stop comes only now, with the fall over and the hole beside the box at y 160. A
        // time_stop raised at the start would hold the shot at y 100, as the next test shows, and
        // it would not come down to the box.
        if (c.stop) s.g.*c.stop = true;
        s.h.step_seconds(0.1);
        EXPECT_EQ(s.contacts, 1) << "live from 0.3 s on";
        // At 1.35 s the free hole is gone and a stopped one still lives. Clearing the flag then
        // has to end it within 0.3 s.
        s.h.step_seconds(1);
        EXPECT_EQ(s.alive("BlackHoleBullet"), c.stop != nullptr) << "a time stop holds its end";
        if (c.stop) s.g.*c.stop = false;
        s.h.step_seconds(0.3);
        EXPECT_FALSE(s.alive("BlackHoleBullet"));
    }
}

TEST(BlackHole, StandsStillInATimeStopWhileItsTimesRunOn) {
    Stage s;
    // Raised before the shot exists, so not even the first tick of the fall can move it.
    s.g.time_stop = true;
    auto* hole = s.add<game::BlackHoleBullet>("Scenes/BlackHoleBullet", {100, 100});
    s.h.step_seconds(1);
    EXPECT_EQ(hole->global_position(), Vec2(100, 100));
    EXPECT_TRUE(hole->is_hole());
    s.g.time_stop = false;
    // From (100, 100) towards (400, 205), half a second of homing covers about 79 px in x. Had the
    // stop also held its clock, the hole would still be at x 100.
    s.h.step_seconds(0.5);
    EXPECT_GT(hole->global_position().x, 150) << "homing at once: its 0.8 s are past";
}

TEST(BlackHole, ItsTrailKeepsTheLast25PointsInSceneCoordinates) {
    Stage s;
    // The enemy stands 500 px off, so the hole is still on its way after 3 s: 2.2 s of homing make
    // about 367 px. Those 180 ticks are far more than the trail's 25 points, so the oldest must
    // have been dropped.
    s.g.enemy_position = {600, 100};
    auto* hole = s.add<game::BlackHoleBullet>("Scenes/BlackHoleBullet", {100, 100});
    s.h.step_seconds(3);
    auto* trail = s.h.node_as<game::TrailLine>("BlackHoleBullet/TrailLine");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->leng, 25);
    EXPECT_EQ(trail->points.size(), 25u);
    EXPECT_EQ(trail->points.back(), hole->global_position());
    // The trail is a child of the moving hole but stays at the origin; its points can therefore be
    // scene positions and need no conversion.
    EXPECT_EQ(trail->global_position(), Vec2(0, 0));
}

// ---- Sound symbols ------------------------------------------------------------

TEST(SoundSymbol, ItsStartStopsAtTheEnemyWhenTheEnemyIsNear) {
    // The travel is not simply the distance to the enemy with a limit. At 150 px the symbol goes
    // 120 and at 85 px it goes 85, yet at 60 px it goes 90, past the enemy. The two sides mirror
    // each other in the 60 px case.
    const struct {
        const char* facing;
        float enemy_x;
        float travel;  // from the start, along x
    } cases[] = {
        {"right", 160, 90}, {"right", 190, 90}, {"right", 250, 120},
        {"left", 40, -90},  {"left", 15, -85},
    };
    for (const auto& c : cases) {
        Stage s;
        s.g.player_direct = c.facing;
        s.g.player_pos = {100, 205};
        s.g.enemy_position = {c.enemy_x, 205};
        auto* symbol = s.add("Scenes/SimvolMundrel2", {100, 200});
        s.h.step_seconds(0.6);
        // The sprite moves inside the scene while the test reads its local position, so the result
        // is the travel from the start and not a scene coordinate.
        auto* look = s.h.node_as<engine::Node2D>("SimvolMundrel2/Sprite");
        EXPECT_NEAR(look->position().x, c.travel, 0.5) << c.facing << " " << c.enemy_x;
        EXPECT_TRUE(symbol->visible());
    }
}

TEST(SoundSymbol, EachTypeCarriesItsOwnGroupAndEndsOnTheFeetWithItsSound) {
    const struct {
        int64_t type;
        const char* group;
        int frame;
    } cases[] = {
        {1, "Mundrel2SimvolFire", 0}, {2, "Mundrel2SimvolIce", 1}, {3, "Mundrel2SimvolWind", 2}};
    const char* all[] = {"Mundrel2SimvolFire", "Mundrel2SimvolIce", "Mundrel2SimvolWind"};
    for (const auto& c : cases) {
        Stage s;
        s.g.time_stop = true;  // the symbols do not heed it
        s.add("Scenes/SimvolMundrel2", {100, 200},
              [&c](engine::Node& n) { n.set("type", c.type); });
        auto* area = s.h.node_as<engine::Area>("SimvolMundrel2/Sprite/HitArea");
        for (const char* group : all) EXPECT_EQ(area->is_in_group(group), group == c.group);
        EXPECT_EQ(s.h.node_as<engine::Sprite>("SimvolMundrel2/Sprite")->frame, c.frame);
        s.h.step_seconds(0.6);
        s.box("EnemyNiz", {400, 200}, c.group);
        s.h.step(2);
        EXPECT_EQ(s.contacts, 0) << "far from the feet";
        // With the enemy 300 px away the symbol has its full travel of 120 px, which puts it at x
        // 220. Moving the box there makes the contact happen at a known moment, after the check
        // that there was none.
        s.h.node_as<engine::Node2D>("EnemyNiz")->set_global_position({220, 200});
        s.h.step(2);
        EXPECT_EQ(s.contacts, 1) << c.group;
        EXPECT_EQ(
            s.h.node_as<engine::AnimationPlayer>("SimvolMundrel2/Animations")->current_animation(),
            "End");
        s.h.step_seconds(0.6);
        EXPECT_FALSE(s.alive("SimvolMundrel2")) << "gone when its sound ends";
    }
}

// ---- Spin ball ------------------------------------------------------------------

game::SpinBall* throw_ball(Stage& s) {
    // The velocity is a direction of length one, given after the ball is in the scene. The ball's
    // own code supplies the speed, so callers must not pass pixels per second.
    auto* ball = s.add<game::SpinBall>("Scenes/SpinBall", {100, 180});
    if (ball) ball->velocity = {1, 0};
    return ball;
}

TEST(SpinShot, FliesOutUnderTheTimePowers) {
    const struct {
        const char* what;
        bool time_stop, enemy_time_stop, time_erase;
        double per_tick;
        int64_t trail;
    } cases[] = {
        {"free", false, false, false, 20000.0 / 3600, 20},
        {"time erased", false, false, true, 2000.0 / 3600, 200},
        {"player's time stop", true, false, false, 0, 20},
        {"enemy's time stop", false, true, false, 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The speeds are pixels per tick: 20000 / 3600 is 5.56 px, or 333 px/s at 60 ticks a
        // second. Erased time makes the ball ten times slower and its trail ten times longer in
        // points, so both trails span about 111 px: 20 x 5.56 and 200 x 0.556.
        Stage s;
        s.g.time_stop = c.time_stop;
        s.g.enemy_time_stop = c.enemy_time_stop;
        s.g.time_erase = c.time_erase;
        // The flag and the scale go together: erased time is time_erase with the enemy's time at a
        // tenth. Setting one alone would describe a state these cases do not mean to cover.
        s.g.enemy_time_scale = c.time_erase ? 0.1 : 1.0;
        auto* ball = throw_ball(s);
        // Two ticks pass before the start is measured, so the setup of the ball does not count in
        // the 30 ticks compared below.
        s.h.step(2);
        const float x0 = ball->global_position().x;
        s.h.step(30);
        EXPECT_NEAR(ball->global_position().x - x0, 30 * c.per_tick, 0.05);
        EXPECT_EQ(s.h.node_as<game::TrailLine>("SpinBall/TrailLine")->leng, c.trail);
    }
}

TEST(SpinShot, ComesBackAfterTwoSecondsAndEndsAtThePlayer) {
    Stage s;
    s.box("ItemBox", {100, 205}, "SpinBall");
    auto* ball = throw_ball(s);
    s.h.step_seconds(1.9);
    EXPECT_FALSE(ball->coming_back());
    const float farthest = ball->global_position().x;
    EXPECT_NEAR(farthest, 100 + 1.9 * 20000 / 60, 6);
    // The ball flies on to 2.0 s, some 33 px beyond the measured point, and needs another 0.1 s to
    // make that up. At 2.2 s it is back inside it, so the comparison below holds.
    s.h.step_seconds(0.3);
    EXPECT_TRUE(ball->coming_back());
    EXPECT_LT(ball->global_position().x, farthest) << "on its way back";
    s.h.step_seconds(2.5);
    // Looked up by name, since the ball pointer no longer refers to a living node once the ball
    // has ended.
    EXPECT_FALSE(s.alive("SpinBall")) << "back at the player";
}

TEST(SpinShot, TimeEraseKeepsItOutUntilTimeRuns) {
    Stage s;
    auto* ball = throw_ball(s);
    s.h.step_seconds(1.9);
    s.g.time_erase = true;
    // That makes 3.9 s in all, well past the normal turn at 2 s.
    s.h.step_seconds(2);
    EXPECT_FALSE(ball->coming_back());
    s.g.time_erase = false;
    s.h.step_seconds(0.15);
    EXPECT_TRUE(ball->coming_back());
}

TEST(SpinShot, ItsFirstTouchOfTheEnemyCarriesSpinBallAndEndsIt) {
    Stage s;
    s.box("Enemy", {200, 180}, "SpinBall");
    throw_ball(s);
    // The box is 100 px ahead, about 0.3 s of flight, so one second leaves time for the touch and
    // for the ball to go.
    s.h.step_seconds(1);
    EXPECT_EQ(s.contacts, 1);
    EXPECT_FALSE(s.alive("SpinBall"));
}

// ---- Nail flash and the common shot's trail ----------------------------------------

TEST(NailFlash, TakesTheLookOfTheNailJustFiredAndEndsWithItsParticles) {
    // Of these stands, GarrowinAct2 alone follows vfx_stand_random. GarrowinAct1 and Brisolde show
    // GarrowinAct1 even when the nail looked like GarrowinAct2, and GarrowinAct3 changes nothing.
    const struct {
        const char* stand;
        const char* nail_look;
        const char* flash;  // "" keeps the scene's look
    } cases[] = {{"GarrowinAct2", "GarrowinAct2", "GarrowinAct2"},
                 {"GarrowinAct2", "GarrowinAct1", "GarrowinAct1"},
                 {"GarrowinAct1", "GarrowinAct2", "GarrowinAct1"},
                 {"Brisolde", "GarrowinAct2", "GarrowinAct1"},
                 {"GarrowinAct3", "GarrowinAct2", ""}};
    for (const auto& c : cases) {
        Stage s;
        s.g.stand_index = c.stand;
        s.g.vfx_stand_random = c.nail_look;
        // The particles are made to run once; the flash has no other end in this test, and the
        // last check waits for it.
        s.add("Scenes/GarrowinNailVFX", {100, 100}, [](engine::Node& n) {
            n.set("one_shot", true);
            n.set("emitting", true);
        });
        auto* looks = s.h.node_as<engine::AnimationPlayer>("GarrowinNailVFX/Animations");
        EXPECT_EQ(looks->current_animation(), c.flash) << c.stand << " " << c.nail_look;
        s.h.step_seconds(1);
        EXPECT_FALSE(s.alive("GarrowinNailVFX"));
    }
}

TEST(ShotTrail, ShowsWithTheNailAndKeepsItsLastPoints) {
    Stage s;
    s.g.stand_index = "GarrowinAct1";
    auto* shot = s.add("Scenes/BulletAttack", {100, 180});
    shot->set("velocity", Vec2{1, 0});
    // Twenty ticks have to fill the trail, because its size is compared with leng below. A longer
    // leng would need more steps here.
    s.h.step(20);
    auto* trail = s.h.node_as<game::TrailLine>("BulletAttack/TrailLine");
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->visible());
    EXPECT_EQ(trail->points.size(), size_t(trail->leng));
    EXPECT_EQ(trail->points.back(), shot->global_position());
    EXPECT_LT(trail->points.front().x, trail->points.back().x) << "the oldest point lies behind";
}

// ---- Barrage nail and nail holes ------------------------------------------------

TEST(BarrageNail, CountsItselfFacesThePlayersWayHitsOnceAndGoes) {
    // The picture is unmirrored for left and flipped for right.
    for (const auto& [facing, mirror] : {std::pair{"left", 1.0f}, std::pair{"right", -1.0f}}) {
        Stage s;
        s.g.player_direct = facing;
        // Starting from 7 tells adding one apart from setting the count to one.
        s.g.arm_barrage_count = 7;
        s.box("Enemy", {100, 200}, "MundrelBarrageNail", {40, 40});
        auto* nail = s.add("Scenes/MundrelAct1Nails", {100, 200});
        EXPECT_EQ(s.g.arm_barrage_count, 8);
        EXPECT_EQ(nail->scale().x, mirror) << facing;
        const std::string flight =
            s.h.node_as<engine::AnimationPlayer>("MundrelAct1Nails/Animations")
                ->current_animation();
        // Any of the three flights is accepted, so the test does not depend on which one is
        // picked.
        EXPECT_TRUE(flight == "Idle1" || flight == "Idle2" || flight == "Idle3") << flight;
        s.h.step_seconds(0.2);
        EXPECT_EQ(s.contacts, 1);
        s.h.step_seconds(1);
        EXPECT_FALSE(s.alive("MundrelAct1Nails"));
    }
}

TEST(NailHoles, FollowTheEnemyTouchItOnceAndClose) {
    Stage s;
    s.g.enemy_position = {300, 200};
    auto* enemy = s.box("Enemy", {300, 176}, "NailBDGarrowin3Start", {14, 24});
    // Placed at the origin on purpose: only following the enemy can bring it to (300, 200) within
    // one tick.
    auto* holes = s.add("Scenes/Garrowin3NailHoleBarrage", {0, 0});
    s.h.step();
    EXPECT_EQ(holes->global_position(), Vec2(300, 200));
    s.g.enemy_position = {340, 200};
    // The holes follow enemy_position and touch the box, and nothing ties the two together on this
    // stage, so the test has to move both.
    enemy->set_global_position({340, 176});
    s.h.step(2);
    EXPECT_EQ(holes->global_position(), Vec2(340, 200));
    s.h.step_seconds(0.5);
    EXPECT_EQ(s.contacts, 1);
    s.h.step_seconds(1);
    EXPECT_FALSE(s.alive("Garrowin3NailHoleBarrage"));
}

}  // namespace
}  // namespace test
