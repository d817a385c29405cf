// The barrage: a press of a barrage button starts the Zezid's barrage step and
// sound, the loop throws 12 fists a second until the 50th ends it; each fist
// flies to its stop point beside the Zezid, lands once on the enemy's upper
// hurt box and is gone when its animation ends.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/fight_ui/DopButton.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/projectiles/BarrageArm.h"
#include "tests/game/player/HudArena.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using namespace game::zezid;

// Whole barrages are run from the HUD buttons or the player's handlers and followed through
// g.barrage_activate, true while one runs, and g.arm_barrage_count, the fists thrown so far.
// Single fists and nails are spawned directly by the Fist fixture, which checks their start,
// flight, look and hit. fists_under looks at direct children only and returns borrowed pointers; a
// fist removes itself when it has served, so the list is to be used at once and fetched again
// after stepping.
std::vector<game::BarrageArm*> fists_under(engine::Node& parent) {
    std::vector<game::BarrageArm*> out;
    for (size_t i = 0; i < parent.child_count(); ++i)
        if (auto* f = dynamic_cast<game::BarrageArm*>(parent.child(i))) out.push_back(f);
    return out;
}

// The sound does not follow the Zezid one to one: OBKV plays the same one as Ombrisk.
TEST(Barrage, APressStartsTheStepAndSoundAndFiftyFistsEndIt) {
    const struct {
        int64_t stand;
        int slot;
        const char* kind;
        const char* sound;
    } rows[] = {
        {Kelvane, 3, "StandThreeDopAttack", "BarrageKelvane"},
        {Ombrisk, 1, "StandSecondDopAttack", "BarrageOmbrisk"},
        {Pemb, 2, "StandSecondDopAttack", "BarragePemb"},
        {Brisolde, 3, "StandThreeDopAttack", "BarrageBrisolde"},
        {OBKV, 1, "StandSecondDopAttack", "BarrageOmbrisk"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sound);
        HudArena r(row.stand);
        // The step's animations share a stem made of the Zezid's index and the kind, such as
        // KelvaneStandThreeDopAttack, and run through _Up, _Mid and _Back.
        const std::string step = r.g.stand_index + row.kind;
        r.button(row.slot)._on_DopButton_pressed();
        r.h.step();
        EXPECT_TRUE(r.g.barrage_activate);
        EXPECT_EQ(r.zezid().current_animation(), step + "_Up");
        EXPECT_EQ(r.sounds("BARRAGE_STANDS").current_animation(), row.sound);
        EXPECT_TRUE(r.sounds("BARRAGE_STANDS").is_playing());

        // Once "_Mid" loops, one fist leaves every fifth tick.
        while (r.zezid().current_animation() != step + "_Mid") r.h.step();
        // The count is taken as the loop begins, so the wind-up is left out. 60 ticks at one fist
        // every 5 give 12, and the tolerance of 1 covers where in the rhythm the counting starts.
        const int64_t before = r.g.arm_barrage_count;
        r.h.step(60);
        EXPECT_NEAR(double(r.g.arm_barrage_count - before), 12, 1);
        EXPECT_GT(fists_under(*r.h.node("YSorting")).size(), 0u);

        // Fifty fists take about 250 ticks, and some 60 have passed, so 360 leaves ample room. The
        // limit turns a barrage that does not end into a failed check instead of an endless loop.
        for (int tick = 0; tick < 360 && r.g.barrage_activate; ++tick) r.h.step();
        EXPECT_FALSE(r.g.barrage_activate);
        EXPECT_EQ(r.g.arm_barrage_count, 0);  // the end resets the count for the next one
        r.h.step();
        EXPECT_EQ(r.zezid().current_animation(), step + "_Back");
        EXPECT_FALSE(r.sounds("BARRAGE_STANDS").is_playing());
        // The last fists are still in flight when the barrage ends, so they get a second to
        // finish.
        r.h.step_seconds(1);
        EXPECT_EQ(fists_under(*r.h.node("YSorting")).size(), 0u);
    }
}

TEST(Barrage, AFullBarrageThrowsFiftyFistsOrForZezidSixNails) {
    const struct {
        int64_t stand;
        int slot;
        const char* piece;  // the scene each throw makes
        const char* cooldown;
        const char* step;
        bool sounds;
    } rows[] = {
        {Kelvane, 3, "BarrageArm", "KD_Barrage_KV", "KelvaneStandThreeDopAttack_Up", true},
        {MundrelAct1, 2, "MundrelAct1Nails", "KD_Barrage_M1", "MundrelAct1StandThreeDopAttack_Up",
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.piece);
        HudArena r(row.stand);
        r.button(row.slot)._on_DopButton_pressed();
        r.h.step();
        EXPECT_EQ(r.zezid().current_animation(), row.step);
        EXPECT_EQ(r.sounds("BARRAGE_STANDS").is_playing(), row.sounds);
        int thrown = 0, fists = 0;
        // The second half of the condition keeps the loop going until the first piece has been
        // seen, even if the barrage flag is not up yet. The 600 ticks are more than twice the 250
        // or so that fifty throws need.
        for (int tick = 0; tick < 600 && (r.g.barrage_activate || thrown == 0); ++tick) {
            r.h.step();
            // Each piece is counted once, as it is first seen.
            engine::Node* ysort = r.h.node("YSorting");
            for (size_t i = 0; i < ysort->child_count(); ++i) {
                engine::Node* n = ysort->child(i);
                // This adds one for each fist on each tick, not one per fist, so the total is only
                // good for telling none from some.
                if (dynamic_cast<game::BarrageArm*>(n)) ++fists;
                // The name is matched by its beginning, so a piece whose name has something added
                // to the end still counts. The mark sits on the node itself and disappears with
                // it; a list of seen addresses could mistake a new piece for a freed one.
                if (n->name().rfind(row.piece, 0) != 0 || n->is_in_group("Counted")) continue;
                n->add_to_group("Counted");
                ++thrown;
            }
        }
        EXPECT_EQ(thrown, 50);
        if (row.stand == MundrelAct1) {
            EXPECT_EQ(fists, 0);
        }
        EXPECT_FALSE(r.g.barrage_activate);
        EXPECT_EQ(r.button(row.slot).cooldown_name(), row.cooldown);
    }
}

// A Pemb barrage waits for whatever step is running, while a Kelvane barrage breaks into an attack
// and waits only for a dismissal.
TEST(Barrage, TheStartWaitsForASummonOrDismissAndZezidThreeForAnyStep) {
    enum class Running { Step, Dismiss };
    const struct {
        int64_t stand;
        const char* handler;
        Running running;
        bool waits;
        const char* sound;
    } rows[] = {
        {Pemb, "barrage_pb_attack", Running::Step, true, "BarragePemb"},
        {Kelvane, "barrage_kv_attack", Running::Step, false, "BarrageKelvane"},
        {Kelvane, "barrage_kv_attack", Running::Dismiss, true, "BarrageKelvane"},
        {Pemb, "barrage_pb_attack", Running::Dismiss, true, "BarragePemb"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.handler << (row.waits ? " waits" : " at once"));
        HudArena r(row.stand);
        if (row.running == Running::Step)
            call_existing(&r.player(), "stand_attack_anim", std::string("StandDefaultAttack"));
        else
            call_existing(&r.player(), "on_stand_activate");
        // A quarter of a second in, the step has to be still playing, or there would be nothing to
        // wait for; the assertion below makes sure of it.
        r.h.step(15);
        const std::string was = r.zezid().current_animation();
        ASSERT_TRUE(r.zezid().is_playing()) << was;
        r.g.dostup_combo = true;
        r.g.barrage_activate = true;  // as the button sets it before the call
        call_existing(&r.player(), row.handler);
        // Checked before any further tick: a barrage that starts at once has its sound already, a
        // waiting one has none.
        EXPECT_EQ(r.sounds("BARRAGE_STANDS").is_playing(), !row.waits);
        // Up to two seconds are given for the running animation to make way, and one more tick for
        // the start that follows.
        for (int tick = 0; tick < 120 && r.zezid().current_animation() == was; ++tick) r.h.step();
        r.h.step();
        EXPECT_EQ(r.sounds("BARRAGE_STANDS").current_animation(), row.sound);
        EXPECT_TRUE(r.sounds("BARRAGE_STANDS").is_playing());
    }
}

// One fist thrown by the player's spawn in the test arena with its stub enemy.
class Fist : public PlayerFixture {
protected:
    // Expects the new fist to be the only one, so a test has to let the last fist go before it
    // spawns again. Returns null when there is none, which the callers assert on.
    game::BarrageArm* spawn(const char* side) {
        face(side);
        call("barrage_arm_spawn");
        const auto all = fists_under(*h.node("YSorting"));
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? nullptr : all[0];
    }
    // Offsets are measured from the Zezid's picture, which has its own place apart from the
    // player's.
    Vec2 zezid_at() {
        return h.node_as<engine::Node2D>("YSorting/GGPlayer/YSort/Zezid/Stand_Texture")
            ->global_position();
    }
};

TEST_F(Fist, ItStartsBesideTheZezidAimsAheadAndStopsPastItsStopPoint) {
    for (const char* side : {"right", "left"}) {
        SCOPED_TRACE(side);
        // The sign mirrors every horizontal expectation, so one set of numbers serves both sides.
        const float way = std::string(side) == "left" ? -1 : 1;
        game::BarrageArm* fist = spawn(side);
        ASSERT_NE(fist, nullptr);
        const Vec2 zezid = zezid_at();
        const Vec2 at = fist->global_position();
        // The start is spread around the Zezid, so only its range is checked, and later distances
        // are measured from the actual start.
        EXPECT_LE(std::abs(at.x - zezid.x), 10);
        EXPECT_GE(at.y - zezid.y, -20);
        EXPECT_LE(at.y - zezid.y, 25);
        // Despite its name, start_position is the stop point, 15 px ahead of the Zezid: with the
        // Zezid at x 300 it is 315 facing right and 285 facing left.
        EXPECT_EQ(fist->start_position, (zezid + Vec2{15 * way, 0}));
        EXPECT_EQ(fist->velocity, (Vec2{way, 0}));
        EXPECT_EQ(fist->scale().x, -1);
        // The fist points at a spot 150 px ahead of the player and 55 px above the player's
        // position, so its angle depends on where in the spread it started.
        const Vec2 aim = g.player_pos - Vec2{0, 55} + Vec2{150 * way, 0};
        EXPECT_NEAR(fist->rotation(), std::atan2(aim.y - at.y, aim.x - at.x), 1e-4);
        EXPECT_EQ(g.arm_barrage_count, 1);

        // 166.7 px/s, tested every 0.1 s: it stops within one test of passing.
        step(6);
        // Six ticks are 0.1 s, and 166.7 px/s for that time is 16.67 px.
        EXPECT_NEAR(fist->global_position().x - at.x, way * 16.67f, 0.5f);
        // Starting up to 10 px behind the Zezid, a fist has at most 25 px to its stop point. It
        // covers 33 px by the second test at 0.2 s, so it has stopped by now, at 0.3 s.
        step(12);
        const float stopped = fist->global_position().x;
        // Multiplied by the direction, a positive distance means past the stop point on either
        // side. The overshoot stays below 17 px because the fist moves 16.67 px between two tests.
        EXPECT_GT(way * (stopped - fist->start_position.x), 0);
        EXPECT_LT(way * (stopped - fist->start_position.x), 17.0f);
        step(4);
        EXPECT_EQ(fist->global_position().x, stopped);
        seconds(0.5);
        EXPECT_TRUE(fists_under(*h.node("YSorting")).empty());
        // Back to zero, so that the second side also reads a count of 1 after its spawn.
        g.arm_barrage_count = 0;
    }
}

TEST_F(Fist, ZezidSixsNailStartsAheadOfTheZezidByItsSpread) {
    for (const char* side : {"right", "left"}) {
        SCOPED_TRACE(side);
        const float way = std::string(side) == "left" ? -1 : 1;
        face(side);
        call("barrage_nail_spawn");
        auto* nail = h.node_as<engine::Node2D>("YSorting/MundrelAct1Nails");
        ASSERT_NE(nail, nullptr);
        // The whole vector is multiplied, so facing left flips y as well as x: a nail 20 px above
        // the Zezid then gives a d.y of 20.
        const Vec2 d = (nail->global_position() - zezid_at()) * way;
        EXPECT_GE(d.x, -10);
        EXPECT_LE(d.x, 30);
        EXPECT_GE(d.y, -10);
        EXPECT_LE(d.y, 20);
        EXPECT_EQ(g.arm_barrage_count, 1);
        // The next round finds its nail by the same name, so this one has to be out of the tree
        // first.
        nail->queue_free();
        step();
        g.arm_barrage_count = 0;
    }
}

// The frames come in pairs, front first: Kelvane has 2 in front and 3 behind. The drawing order
// follows the same choice, 3 in front and 1 behind.
TEST_F(Fist, ItsLookIsTheZezidsInFrontOrBehind) {
    const struct {
        int64_t stand;
        int front;
    } rows[] = {{Pemb, 0}, {Kelvane, 2}, {Brisolde, 4}, {Ombrisk, 6}, {OBKV, 8}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stand);
        choose_stand(row.stand);
        bool seen[2] = {false, false};
        // The test cannot pick front or behind, so it throws twelve times to see both, clearing
        // each fist before the next.
        for (int i = 0; i < 12; ++i) {
            game::BarrageArm* fist = spawn("right");
            ASSERT_NE(fist, nullptr);
            const int frame = fist->get_node_as<engine::Sprite>("Sprite")->frame;
            EXPECT_EQ(frame, row.front + (fist->up() ? 0 : 1));
            EXPECT_EQ(fist->z_index, fist->up() ? 3 : 1);
            seen[fist->up()] = true;
            fist->queue_free();
            step();
            g.arm_barrage_count = 0;
        }
        EXPECT_TRUE(seen[0] && seen[1]);
    }
}

TEST_F(Fist, ItLandsOnceOnTheUpperHurtBoxAndTheTimeStopsDoNotHoldIt) {
    // A fist flying right into the stub enemy's hurt box at (600, 226).
    face("right");
    // Both time stops are on before the fist exists, so its whole flight happens under them.
    g.time_stop = true;
    g.enemy_time_stop = true;
    std::vector<std::string> contacts;
    auto* box = h.node_as<engine::Area>("YSorting/Enemy/HurtBox");
    box->area_entered.connect(box, [&contacts](engine::Node* a) {
        if (a && a->is_in_group("BarrageArm")) contacts.push_back(a->name());
    });
    auto made = engine::SceneLibrary::instantiate("Scenes/BarrageArm");
    auto* fist = dynamic_cast<game::BarrageArm*>(made.get());
    ASSERT_NE(fist, nullptr);
    fist->set_position({560, 226});
    // The stop point lies 100 px beyond the hurt box's centre, so the fist cannot halt before it
    // hits. Its start at 560 leaves 40 px to the centre, while 30 ticks would carry it about 83.
    fist->start_position = {700, 226};
    h.node("YSorting")->add_child(std::move(made));
    auto* punch = fist->get_node_as<engine::AnimationPlayer>("PUNCH_SOUND");
    for (int tick = 0; tick < 30 && contacts.empty(); ++tick) step();
    // It flew on through both time stops.
    EXPECT_GT(fist->global_position().x, 575);
    EXPECT_EQ(contacts.size(), 1u);
    EXPECT_TRUE(fist->landed());
    EXPECT_EQ(punch->current_animation(), "DefaultPunch");
    auto* area = fist->get_node_as<engine::Area>("HitArea");
    // With both switches off the fist neither notices other areas nor is noticed by them, so the
    // ten further ticks add no second contact.
    EXPECT_FALSE(area->monitoring);
    EXPECT_FALSE(area->monitorable);
    step(10);
    EXPECT_EQ(contacts.size(), 1u);
}

}  // namespace
}  // namespace test
