// The small nodes an enemy spawns, each on its own once it is in the arena:
// the knife's flight under the time powers, its single touch and its end off
// screen; the ghost's look; the warning's life; the damage number's text.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Label.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/enemies/Knife.h"
#include "game/state/General.h"
#include "tests/support/EmptyStage.h"

namespace test {
namespace {

using engine::Vec2;

// An empty stage plus a stand-alone hurt box, so that a knife can be tested without a player or an
// enemy in the scene.
class EffectsStage : public EmptyStage {
public:
    EffectsStage() : EmptyStage("EffectsStage") {}

    // The player's hurt box at a point, as big as the player's.
    engine::Area* hurt_box(Vec2 at) {
        auto area = std::make_unique<engine::Area>("ItemBox");
        area->add_to_group("ItemBox");
        auto shape = std::make_unique<engine::CollisionShape>("Shape");
        shape->set("extents", Vec2{10, 20});
        area->add_child(std::move(shape));
        // The tree takes ownership of the area, and the returned pointer is only borrowed: it is
        // good for as long as the area stays in the stage.
        auto* added = static_cast<engine::Area*>(root().add_child(std::move(area)));
        added->set_global_position(at);
        return added;
    }
};

// Setup handed to add(). The velocity is a unit direction; the speed comes from the knife.
void fly_right(engine::Node& knife) {
    knife.set("velocity", Vec2{1, 0});
}
// The same flight with the flag that selects the knife's other hit area.
void ring_knife(engine::Node& knife) {
    knife.set("velocity", Vec2{1, 0});
    knife.set("is_big_count", true);
}

struct FlightCase {
    const char* what;
    bool time_stop, enemy_time_stop, time_erase;
    // The expected advance along x in one physics tick.
    double per_tick;  // px
};

TEST(EnemyEffects, KnifeFlightUnderTheTimePowers) {
    // Free flight is 70000 / 60² = 19.44 px a tick at 60 ticks a second. Under a time erase the
    // enemy's time scale of 0.1 makes it 1.94, and either side's time stop makes it 0.
    const FlightCase kFlights[] = {
        {"free flight", false, false, false, 70000.0 / 3600},
        {"time erased", false, false, true, 7000.0 / 3600},
        {"player's time stop", true, false, false, 0},
        {"enemy's time stop", false, true, false, 0},
    };
    for (const FlightCase& c : kFlights) {
        SCOPED_TRACE(c.what);
        EffectsStage s;
        s.g.time_stop = c.time_stop;
        s.g.enemy_time_stop = c.enemy_time_stop;
        s.g.time_erase = c.time_erase;
        // The flag is written directly, so the scale that goes with it must be set by hand.
        s.g.enemy_time_scale = c.time_erase ? 0.1 : 1.0;
        auto* knife = s.add<game::Knife>("Scenes/Knife", {100, 180}, fly_right);
        // One tick runs before the start is noted, which keeps the knife's entry into the scene
        // out of the ten measured ticks.
        s.h.step(1);
        const float x0 = knife->global_position().x;
        s.h.step(10);
        EXPECT_NEAR(knife->global_position().x - x0, 10 * c.per_tick, 0.05);
    }
}

TEST(EnemyEffects, KnifeThatWasStoppedFliesOnAtItsOldSpeed) {
    EffectsStage s;
    s.g.time_stop = true;
    auto* knife = s.add<game::Knife>("Scenes/Knife", {100, 180}, fly_right);
    // A full second stopped must neither move the knife nor use up its flight: the six ticks
    // afterwards cover 6 * 19.44 = 116.67 px, as if it had just been thrown.
    s.h.step_seconds(1);
    EXPECT_FLOAT_EQ(knife->global_position().x, 100);
    s.g.time_stop = false;
    s.h.step(6);
    EXPECT_NEAR(knife->global_position().x, 100 + 6 * 70000.0 / 3600, 0.05);
}

// The hurt box reaches from x 190 to 210. The knife starts at 170 and covers up to 58 px in three
// ticks, so it meets the box within them.
TEST(EnemyEffects, KnifeVanishesAtItsFirstTouchOfTheHurtBoxOnly) {
    EffectsStage s;
    s.hurt_box({200, 180});
    auto* knife = s.add<game::Knife>("Scenes/Knife", {170, 180}, fly_right);
    s.h.step(3);
    EXPECT_FALSE(knife->visible()) << "a touch hides it";
    EXPECT_EQ(knife->get_node("KnifeArea"), nullptr) << "both hit areas go at once";
    EXPECT_EQ(knife->get_node("KnifeBigCountArea"), nullptr);
    EXPECT_TRUE(s.alive("Knife")) << "it stays while its hit sound plays";
    // By now the hit sound is over and the node itself must be gone, not just hidden.
    s.h.step_seconds(0.5);
    EXPECT_FALSE(s.alive("Knife"));
}

TEST(EnemyEffects, KnifeFliesThroughTheHurtBoxWhileTimeIsErasedOrStopped) {
    for (bool erase : {true, false}) {
        SCOPED_TRACE(erase ? "time erased" : "time stopped");
        EffectsStage s;
        s.g.time_erase = erase;
        s.g.time_stop = !erase;
        s.g.enemy_time_scale = erase ? 0.1 : 1.0;
        s.hurt_box({200, 180});
        // The knife starts inside the box, which spans 190 to 210, so they overlap even when it
        // cannot move. Under the erase it drifts at most 9.7 px in five ticks and is still inside.
        auto* knife = s.add<game::Knife>("Scenes/Knife", {195, 180}, fly_right);
        s.h.step(5);
        EXPECT_TRUE(knife->visible());
        EXPECT_NE(knife->get_node("KnifeArea"), nullptr);
    }
}

// Both areas exist on every knife, and exactly one has its shape enabled: the ring knife uses
// KnifeBigCountArea, the ordinary one KnifeArea.
TEST(EnemyEffects, KnifeHitsWithTheAreaOfItsKind) {
    for (bool ring : {false, true}) {
        SCOPED_TRACE(ring ? "ring knife" : "ordinary knife");
        EffectsStage s;
        auto* knife = s.add<game::Knife>("Scenes/Knife", {100, 180}, ring ? ring_knife : fly_right);
        s.h.step();
        auto* normal = knife->get_node_as<engine::CollisionShape>("KnifeArea/Shape");
        auto* big = knife->get_node_as<engine::CollisionShape>("KnifeBigCountArea/Shape");
        EXPECT_EQ(normal->disabled, ring);
        EXPECT_EQ(big->disabled, !ring);
    }
}

// The knife leaves the screen during the first half second, so its five seconds run out while the
// time stop is on. It must then go shortly after the stop ends, without a fresh five-second wait.
TEST(EnemyEffects, KnifeOffScreenGoesFiveSecondsLaterOnceNoTimeStopHolds) {
    EffectsStage s;
    s.add<game::Knife>("Scenes/Knife", {600, 180}, fly_right);
    s.h.step_seconds(0.5);  // out past the right edge
    s.g.enemy_time_stop = true;
    s.h.step_seconds(5.5);
    EXPECT_TRUE(s.alive("Knife")) << "kept while a time stop holds";
    s.g.enemy_time_stop = false;
    s.h.step_seconds(0.2);
    EXPECT_FALSE(s.alive("Knife"));
}

TEST(EnemyEffects, KnifePointsTheWayTheEnemyFaces) {
    for (const char* facing : {"Left", "Right"}) {
        SCOPED_TRACE(facing);
        EffectsStage s;
        s.g.enemy_direct = facing;
        auto* knife = s.add<game::Knife>("Scenes/Knife", {100, 180}, fly_right);
        // No tick has run, so the facing must already be applied when add() returns. Facing left
        // mirrors the sprite through a negative x scale.
        EXPECT_FLOAT_EQ(knife->get_node_as<engine::Sprite>("Sprite")->scale().x,
                        std::string(facing) == "Left" ? -1.0f : 1.0f);
    }
}

TEST(EnemyEffects, GhostPlaysItsLookAtTheEnemysTimeScaleAndGoes) {
    for (bool erase : {false, true}) {
        SCOPED_TRACE(erase ? "time erased" : "plain");
        EffectsStage s;
        s.g.time_erase = erase;
        s.g.enemy_time_scale = erase ? 0.1 : 1.0;
        auto* ghost = s.add("Scenes/DashGhostEffectEnemy", {300, 180});
        auto* anim = ghost->get_node_as<engine::AnimationPlayer>("AnimationPlayer");
        EXPECT_EQ(anim->current_animation(), erase ? "IdleTimeErase" : "Idle");
        EXPECT_DOUBLE_EQ(anim->speed_scale, s.g.enemy_time_scale);
        // At a time scale of 0.1 the look plays ten times slower, hence the much longer wait
        // before the ghost must be gone.
        s.h.step_seconds(erase ? 5.5 : 0.5);
        EXPECT_FALSE(s.alive("DashGhostEffectEnemy"));
    }
}

// The two checks, at 1.9 s and 2.1 s, bracket the end of its life.
TEST(EnemyEffects, WarningSignLivesTwoSeconds) {
    EffectsStage s;
    s.add("Scenes/WarningAggresiveAttack", {300, 180});
    s.h.step_seconds(1.9);
    EXPECT_TRUE(s.alive("WarningAggresiveAttack"));
    s.h.step_seconds(0.2);
    EXPECT_FALSE(s.alive("WarningAggresiveAttack"));
}

TEST(EnemyEffects, DamageNumberShowsTheLossWrittenLastBeforeItCameAndGoes) {
    EffectsStage s;
    s.g.damage_text = "-1.5";
    auto* first = s.add("Scenes/DamageTextForSpawn", {300, 180});
    // Writing the shared text after the first number has spawned must not change it: the label
    // keeps the loss it was created with, so a later hit cannot relabel numbers still on screen.
    s.g.damage_text = "-4";
    EXPECT_EQ(first->get_node_as<engine::Label>("DamageText")->text(), "-1.5");
    s.h.step_seconds(2);
    EXPECT_FALSE(s.alive("DamageTextForSpawn"));
}

}  // namespace
}  // namespace test
