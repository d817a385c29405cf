// The player's shots and blasts on their own in an empty arena with a stub
// hurt box: each kind's flight, damage group, single hit, hold under the time
// stops and end; the plain bubble's pop; each blast's one contact.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/DamageGroup.h"
#include "game/player/projectiles/BulletAttack.h"
#include "game/player/projectiles/BulletKind.h"
#include "game/state/General.h"
#include "tests/support/EmptyStage.h"

namespace test {
namespace {

using engine::Vec2;
namespace dg = game::damage_group;

// One hurt box of the enemy: every damage group of every area that enters it.
struct HurtBoxStub {
    // Set by hurt_box; the stage's tree owns the area.
    engine::Area* area = nullptr;
    // Gets one entry for each damage group of each entering area. A shot that carried two groups
    // would leave two entries, so comparing with a single-element list checks both the group and
    // the number of hits.
    std::vector<std::string> contacts;
};

// Stands in for the player and enemy through General alone: the shot reads its direction and the
// distance to the enemy from there, with no real player in the scene.
class ShotStage : public EmptyStage {
public:
    ShotStage() : EmptyStage("ShotStage") {
        g.player_direct = "right";
        g.player_pos = {100, 180};
        g.enemy_position = {400, 180};
    }
    // Builds one shot of the kind given by stand and flags. Both must be set before add_child,
    // because the shot picks its look and damage group as it enters; the position and the flight
    // to the right follow once it is in the tree. The tree owns the shot, so the returned pointer
    // is good only until the shot ends.
    game::BulletAttack* shoot(const char* stand, const game::BulletFlags& f, Vec2 at = {100, 180}) {
        g.stand_index = stand;
        auto made = engine::SceneLibrary::instantiate("Scenes/BulletAttack");
        auto* shot = dynamic_cast<game::BulletAttack*>(made.get());
        EXPECT_NE(shot, nullptr);
        shot->is_dop_attack_second = f.is_dop_attack_second;
        shot->is_dop_attack_three = f.is_dop_attack_three;
        shot->is_attack_strength = f.is_attack_strength;
        shot->bubble = f.bubble;
        shot->bubble_id = f.bubble_id;
        root().add_child(std::move(made));
        shot->set_global_position(at);
        shot->velocity = {1, 0};
        return shot;
    }
    // The stage keeps a single box: a second call would point box_ at the new area while the old
    // contacts stayed in the list. Call it once per stage and move the box through its area.
    HurtBoxStub& hurt_box(Vec2 at, const char* group = "Enemy") {
        auto area = std::make_unique<engine::Area>(std::string(group) + "Box");
        area->add_to_group(group);
        auto shape = std::make_unique<engine::CollisionShape>("Shape");
        // An enemy's body stands below the height a shot is drawn at, in the
        // shot's lane: the box is as far below `at` as the shot's hit area.
        shape->set("position", Vec2{0, 40});
        shape->set("extents", Vec2{12, 30});
        area->add_child(std::move(shape));
        box_.area = static_cast<engine::Area*>(root().add_child(std::move(area)));
        box_.area->set_global_position(at);
        // Listens on the enemy's side and sorts the contact by the group names of the area that
        // came in, so an area without a damage group leaves no entry.
        box_.area->area_entered.connect(box_.area, [this](engine::Node* other) {
            for (const game::DamageGroupInfo& d : game::damage_groups())
                if (other && other->is_in_group(d.name)) box_.contacts.emplace_back(d.name);
        });
        return box_;
    }
    // Matches the text anywhere in the name, but only among the root's direct children.
    size_t count(const char* name_part) {
        size_t n = 0;
        for (size_t i = 0; i < root().child_count(); ++i)
            if (root().child(i)->name().find(name_part) != std::string::npos) ++n;
        return n;
    }

private:
    HurtBoxStub box_;
};

struct ShotCase {
    const char* what;
    const char* stand;
    game::BulletFlags flags;
    std::string_view group;
    double speed;  // speed number: px per second is a 60th of it
};

// The values follow the order second ability, third ability, strong attack, bubble, bubble id. The
// charged bubble sets both the strong attack and the bubble flag and has id 2; the plain bubble
// has id 1.
constexpr game::BulletFlags kPlain{};
constexpr game::BulletFlags kSecond{true, false, false, false, 0};
constexpr game::BulletFlags kThree{false, true, false, false, 0};
constexpr game::BulletFlags kStrong{false, false, true, false, 0};
constexpr game::BulletFlags kBubble{false, false, false, true, 1};
constexpr game::BulletFlags kCharged{false, false, true, true, 2};

// Only kinds with a fixed damage group are listed. The plain shots of GarrowinAct2, GarrowinAct3
// and MundrelAct1 draw theirs at random and are covered by the test of even draws further down.
const ShotCase kShots[] = {
    {"plain nail", "GarrowinAct1", kPlain, dg::DefaultNail, 30000},
    {"spin nail", "GarrowinAct1", kThree, dg::SpinNail, 30000},
    {"gold spin nail", "GarrowinAct2", kThree, dg::SpinNail, 30000},
    {"third-ability nail", "GarrowinAct3", kThree, dg::NailBDGarrowin3, 30000},
    {"hole nail", "GarrowinAct3", kSecond, dg::HoleGarrowin3Nail, 30000},
    {"echo seal shot", "MundrelAct1", kSecond, dg::SecondDopMundrelAct1, 30000},
    {"strong echo shot", "MundrelAct2", kStrong, dg::MundrelBigAttack, 30000},
    {"knife", "Kelvane", kPlain, dg::KnifeKV, 30000},
    {"ball", "OBKV", kPlain, dg::OBKVBalls, 30000},
    {"plain bubble", "Brisolde", kBubble, dg::BubbleEyes, 5000},
    {"charged bubble", "Brisolde", kCharged, dg::BubbleOstravel, 20000},
};

// Returns each damage group the area is in, so a comparison with one name also fails when a second
// group has slipped in.
std::vector<std::string> groups_of(const engine::Node& area) {
    std::vector<std::string> in;
    for (const game::DamageGroupInfo& d : game::damage_groups())
        if (area.is_in_group(d.name)) in.emplace_back(d.name);
    return in;
}

TEST(Projectiles, EachKindFliesWithItsOneDamageGroup) {
    for (const ShotCase& c : kShots) {
        SCOPED_TRACE(c.what);
        ShotStage s;
        // A value the shot can't choose itself, so reading "right" after a tick proves that the
        // shot wrote it.
        s.g.pre_bullet_direct = "None";
        auto* shot = s.shoot(c.stand, c.flags);
        s.h.step();
        EXPECT_EQ(s.g.pre_bullet_direct, "right");
        EXPECT_EQ(groups_of(*shot->get_node("HitArea")),
                  std::vector<std::string>{std::string(c.group)});
        // Measured from after the first tick, so the shot's entry doesn't count in the distance.
        const float x0 = shot->global_position().x;
        s.h.step(12);
        // One 60th turns the speed number into px per second and another 60th into px per tick. A
        // nail at 30000 flies 100 px in 12 ticks, the plain bubble at 5000 only 16.7 px.
        EXPECT_NEAR(shot->global_position().x - x0, 12 * c.speed / 3600, 0.05);
        s.h.step_seconds(0.2);
        EXPECT_TRUE(shot->get_node("BulletTexture")->get("visible").as_bool())
            << "shown once its look is set";
    }
}

TEST(Projectiles, EachKindHitsTheEnemyOnceAndEnds) {
    for (const ShotCase& c : kShots) {
        SCOPED_TRACE(c.what);
        ShotStage s;
        HurtBoxStub& box = s.hurt_box({160, 180});
        auto* shot = s.shoot(c.stand, c.flags, {120, 180});
        // Stops at the first contact, so the checks below see the shot before its end sound frees
        // it. Sixty ticks are enough for the slowest kind: the plain bubble makes about 1.4 px a
        // tick and covers the whole 40 px in 29 ticks.
        for (int t = 0; t < 60 && box.contacts.empty(); ++t) s.h.step();
        EXPECT_EQ(box.contacts, std::vector<std::string>{std::string(c.group)});
        EXPECT_EQ(shot->get_node("HitArea"), nullptr) << "it touches nothing more";
        // The box over it again: still one contact.
        box.area->set_global_position(shot->global_position());
        s.h.step(3);
        EXPECT_EQ(box.contacts.size(), 1u);
        s.h.step_seconds(1);
        // Only the bubble with id 2 outlives its hit.
        const bool charged = c.flags.bubble_id == 2;
        EXPECT_EQ(s.alive("BulletAttack"), charged)
            << "it ends with its hit sound; the charged bubble flies on";
    }
}

TEST(Projectiles, ATimeStopHoldsTheShotAndItsHitUntilTimeRuns) {
    for (bool enemy_stop : {false, true}) {
        for (const ShotCase& c : kShots) {
            SCOPED_TRACE(std::string(c.what) + (enemy_stop ? ", enemy's stop" : ", player's stop"));
            ShotStage s;
            // The box already overlaps the shot's start at x 125, so the contact is there all the
            // while and only the time stop can hold the hit back.
            s.hurt_box({130, 180});
            bool& stop = enemy_stop ? s.g.enemy_time_stop : s.g.time_stop;
            // Raised before the shot is made, so it enters a world that already stands still.
            stop = true;
            auto* shot = s.shoot(c.stand, c.flags, {125, 180});
            s.h.step_seconds(1);
            EXPECT_FLOAT_EQ(shot->global_position().x, 125) << "stands still";
            EXPECT_NE(shot->get_node("HitArea"), nullptr) << "its hit waits";
            stop = false;
            // The shot may free itself during the loop below. This reference then turns false,
            // where the plain pointer would dangle.
            const auto held = shot->ref<game::BulletAttack>();
            for (int t = 0; t < 12 && held && held->get_node("HitArea"); ++t) s.h.step();
            if (held) {
                EXPECT_EQ(held->get_node("HitArea"), nullptr);
                EXPECT_GT(held->global_position().x, 125) << "hidden, it flies on until freed";
            }
            s.h.step_seconds(1);
            EXPECT_EQ(s.alive("BulletAttack"), c.flags.bubble_id == 2);
        }
    }
}

TEST(Projectiles, OffScreenAShotEndsThreeSecondsLaterOnceNoTimeStopHolds) {
    for (const ShotCase& c : kShots) {
        if (c.flags.bubble_id == 1) continue;  // its 3 s pop ends it first
        SCOPED_TRACE(c.what);
        ShotStage s;
        // Starts close to the right edge and flies right, so half a second takes it off the
        // screen: even the charged bubble, the slowest kind here, covers about 167 px in that
        // time.
        s.shoot(c.stand, c.flags, {632, 180});
        s.h.step_seconds(0.5);
        s.g.time_stop = true;
        s.h.step_seconds(3);
        EXPECT_TRUE(s.alive("BulletAttack")) << "kept while a time stop holds";
        s.g.time_stop = false;
        // The three seconds go on counting under the time stop, and only the end is put off: 3.7 s
        // after firing the shot is gone, although time stood still for 3 s of them.
        s.h.step_seconds(0.2);
        const bool charged = c.flags.bubble_id == 2;
        EXPECT_EQ(s.alive("BulletAttack"), charged) << "only 120 s end the charged bubble";
    }
}

TEST(Projectiles, TheChargedBubbleEndsAfterItsHundredTwentySeconds) {
    ShotStage s;
    s.shoot("Brisolde", kCharged);
    // The two steps close in on the limit from both sides: still alive at 119.9 s, gone at 120.1
    // s.
    s.h.step_seconds(119.9);
    EXPECT_TRUE(s.alive("BulletAttack"));
    s.h.step_seconds(0.2);
    EXPECT_FALSE(s.alive("BulletAttack"));
    EXPECT_EQ(s.count("BubbleEndEffect"), 1u);
}

TEST(Projectiles, APlainBubbleThatMeetsNothingPopsWhereItIsAfterThreeSeconds) {
    ShotStage s;
    auto* bubble = s.shoot("Brisolde", kBubble);
    // Just past the three seconds. The bubble is popped and hidden, but its node lives on until
    // its sound ends, so it can still be read here.
    s.h.step_seconds(3.02);
    EXPECT_TRUE(bubble->popped());
    EXPECT_FALSE(bubble->visible());
    const float x = bubble->global_position().x;
    s.h.step(2);
    EXPECT_FLOAT_EQ(bubble->global_position().x, x) << "it stops";
    EXPECT_EQ(s.count("BubbleEndEffect"), 1u);
    s.h.step_seconds(0.3);
    EXPECT_FALSE(s.alive("BulletAttack")) << "freed when its pop sound ends";
    EXPECT_EQ(s.count("BubbleEndEffect"), 0u) << "the burst lasts 0.2 s";
}

TEST(Projectiles, APoppedBubbleNeitherHitsNorPopsAgain) {
    {
        SCOPED_TRACE("popped by time, then the enemy walks onto it");
        ShotStage s;
        auto* bubble = s.shoot("Brisolde", kBubble);
        s.h.step_seconds(3.02);
        // Removing the hit area at the pop is what keeps the hidden bubble from hitting an enemy
        // that walks onto it.
        EXPECT_EQ(bubble->get_node("HitArea"), nullptr);
        HurtBoxStub& box = s.hurt_box(bubble->global_position());
        s.h.step(3);
        EXPECT_TRUE(box.contacts.empty());
    }
    {
        SCOPED_TRACE("popped by a hit just before its three seconds");
        ShotStage s;
        auto* bubble = s.shoot("Brisolde", kBubble);
        // The hit comes at about 2.9 s and the next step runs to 3.05 s, past the moment of the
        // timed pop, so a second burst would show up in the count.
        s.h.step_seconds(2.9);
        HurtBoxStub& box = s.hurt_box(bubble->global_position());
        s.h.step_seconds(0.15);
        EXPECT_EQ(box.contacts.size(), 1u);
        EXPECT_EQ(s.count("BubbleEndEffect"), 1u) << "the timed pop adds no second burst";
    }
}

TEST(Projectiles, ANailFromCloseByMakesNoStartSound) {
    for (float enemy_x : {130.0f, 160.0f}) {
        SCOPED_TRACE(enemy_x);
        ShotStage s;
        s.g.enemy_position = {enemy_x, 180};
        auto* shot = s.shoot("GarrowinAct1", kPlain);
        auto* sound = shot->get_node("SOUND_EFFECT_START/GarrowinNail");
        ASSERT_NE(sound, nullptr);
        // The 150 only tells the two cases apart and isn't the game's limit. With the player at x
        // 100, an enemy 30 px away means silence and one 60 px away means a sound.
        EXPECT_EQ(sound->get("playing").as_bool(), enemy_x > 150);
    }
}

TEST(Projectiles, RandomLooksAndEchoNumbersAreDrawnEvenly) {
    struct Draw {
        const char* stand;
        std::map<std::string_view, double> share;
    };
    const Draw kDraws[] = {
        {"GarrowinAct2", {{dg::DefaultNail, 2.0 / 3}, {dg::GoldNail, 1.0 / 3}}},
        {"GarrowinAct3", {{dg::DefaultNail, 0.5}, {dg::GoldNail, 0.5}}},
        {"MundrelAct1",
         {{dg::Mundrel1t1, 0.2},
          {dg::Mundrel1t2, 0.2},
          {dg::Mundrel1t3, 0.2},
          {dg::Mundrel1t4, 0.2},
          {dg::Mundrel1t5, 0.2}}},
    };
    // Enough tries for the 0.03 tolerance: at this number a share of one half strays by about
    // 0.006 as a rule, so the limit is more than four times the usual spread.
    constexpr int kTries = 6000;
    for (const Draw& d : kDraws) {
        SCOPED_TRACE(d.stand);
        // The fixed seed makes each run draw the same sequence, so the test can't fail now and
        // then by chance.
        engine::Random random(11);
        std::map<std::string_view, int> seen;
        for (int i = 0; i < kTries; ++i) {
            const game::BulletKind k = game::choose_bullet_kind(d.stand, kPlain, random);
            ++seen[k.damage_group];
            if (!k.nail_look.empty()) {
                // Ties look and damage together in both directions: a gold nail must look gold,
                // and a nail that looks gold must do gold damage. Kinds without a nail look skip
                // this.
                EXPECT_EQ(k.damage_group == dg::GoldNail, k.nail_look == "GarrowinAct2");
            }
        }
        // Equal sizes mean that no group outside the table was drawn. This has to come before the
        // loop, because seen[group] adds a missing group with a count of 0.
        EXPECT_EQ(seen.size(), d.share.size());
        for (const auto& [group, share] : d.share)
            EXPECT_NEAR(seen[group] / double(kTries), share, 0.03) << group;
    }
}

TEST(Projectiles, EachBlastHitsOnceAndLivesAsLongAsItsSound) {
    const std::pair<const char*, std::string_view> kBlasts[] = {
        {"Scenes/ExplosionDamage", dg::Explosion},
        {"Scenes/ExplosionBigDamage", dg::BigExplosion},
        {"Scenes/ExplosionBiggestDamage", dg::BiggestExplosion},
        {"Scenes/ExplosionDamageGRV", dg::ExplosionGRV},
    };
    for (const auto& [scene, group] : kBlasts) {
        SCOPED_TRACE(scene);
        ShotStage s;
        HurtBoxStub& box = s.hurt_box({300, 180});
        auto* blast = s.add(scene, {300, 180});
        s.h.step(3);
        EXPECT_EQ(box.contacts, std::vector<std::string>{std::string(group)});
        // The box leaves and comes back, which would count as a new contact if the blast could
        // still hit.
        box.area->set_global_position({500, 180});
        s.h.step(2);
        box.area->set_global_position({300, 180});
        s.h.step(2);
        EXPECT_EQ(box.contacts.size(), 1u) << "one contact per blast";
        EXPECT_TRUE(blast->visible());
        s.h.step_seconds(1);
        // Each of the four blasts is expected to have "Explosion" in its node name, so one search
        // covers them all.
        EXPECT_EQ(s.count("Explosion"), 0u) << "freed when its sound ends";
    }
}

}  // namespace
}  // namespace test
