// The player's shot routine in the test arena: what each shot type makes for
// each Zezid, where it starts, which way it flies, its drawing order, its
// nail flash and the nail it spends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <set>
#include <utility>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/projectiles/BulletAttack.h"
#include "game/state/MessagePopup.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using namespace game::zezid;

// The arena with a Zezid chosen, the player facing right off the y-sorting
// area, so shots go under the scene root.
struct ShotArena : Arena {
    // The side is set before the Zezid is chosen, and the step lets the player take in both before
    // a test fires.
    explicit ShotArena(int64_t stand, const char* side = "right") {
        g.player_on_ysort_area = false;
        face(side);
        choose_stand(stand);
        step();
    }
    // Looks only at direct children of the scene root, so a shot placed under YSorting is not
    // counted. The pointers hold only as long as the shots live; gather them again after a step.
    std::vector<game::BulletAttack*> shots() {
        std::vector<game::BulletAttack*> out;
        for (engine::Node* n : root_children())
            if (auto* b = dynamic_cast<game::BulletAttack*>(n)) out.push_back(b);
        return out;
    }
    std::vector<engine::Node2D*> flashes() {
        std::vector<engine::Node2D*> out;
        // Matched by part of the name, so a name with more text around it still counts. The flash
        // of the charged bubble is found this way too.
        for (engine::Node* n : root_children())
            if (n->name().find("GarrowinNailVFX") != std::string::npos)
                out.push_back(dynamic_cast<engine::Node2D*>(n));
        return out;
    }
    Vec2 marker() {
        return h.node_as<engine::Node2D>("YSorting/GGPlayer/GarrowinBulletCreate")
            ->global_position();
    }
    // Counts the places that hold 0, not the shots fired. It equals the nails spent only if the
    // test began with every place ready.
    long spent() { return std::count(g.nail_count.begin(), g.nail_count.end(), 0); }
    int popups_saying(const std::string& text) {
        int n = 0;
        for (size_t i = 0; i < h.node("GUI")->child_count(); ++i) {
            engine::Node* c = h.node("GUI")->child(i);
            // Other children of the GUI may have no such label; the null check below passes over
            // them.
            auto* label = c->get_node_as<engine::Label>("CenterTopMessage");
            if (dynamic_cast<game::MessagePopup*>(c) && label && label->text() == text) ++n;
        }
        return n;
    }

private:
    std::vector<engine::Node*> root_children() {
        std::vector<engine::Node*> out;
        engine::Node* root = h.tree().current_scene();
        for (size_t i = 0; i < root->child_count(); ++i) out.push_back(root->child(i));
        return out;
    }
};

TEST(Shots, EachTypeMakesTheShotOfTheZezidThatFiresIt) {
    const struct {
        int64_t stand;
        double type;
        const char* group;  // the shot's damage group; null: nothing leaves
        int z;
        size_t flashes;
        long nails;  // spent by the shot
    } rows[] = {
        {GarrowinAct1, 1, "DefaultNail", 0, 1, 1},
        {GarrowinAct2, 1.5, nullptr, 0, 1, 1},  // plain or gold: drawn
        {GarrowinAct1, 3, "SpinNail", 3, 1, 1},
        {GarrowinAct3, 3, "NailBDGarrowin3", 3, 1, 1},
        {Kelvane, 1, "KnifeKV", 0, 0, 0},
        {OBKV, 1, "OBKVBalls", 0, 0, 0},
        {MundrelAct2, 1, nullptr, 0, 0, 0},  // one of the five echo shots
        {MundrelAct1, 1.5, "MundrelBigAttack", 0, 0, 0},
        {MundrelAct1, 2, "SecondDopMundrelAct1", 0, 0, 0},
        {Brisolde, 1, "BubbleEyes", 0, 0, 0},
        {Brisolde, 2, "BubbleOstravel", 0, 1, 0},
    };
    // A new arena for each row keeps shots, flashes and spent nails from adding up. A failed
    // ASSERT leaves the whole test, so the rows after it are not run.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "Zezid " << row.stand << ", type " << row.type);
        ShotArena a(row.stand);
        a.call("attack_bullet", row.type);
        EXPECT_EQ(a.spent(), row.nails);
        EXPECT_EQ(a.flashes().size(), row.flashes);
        const auto made = a.shots();
        ASSERT_EQ(made.size(), 1u);
        const game::BulletAttack& shot = *made[0];
        EXPECT_FALSE(shot.kind().damage_group.empty());
        // A null group marks a row whose kind is drawn by chance. One shot must still leave, with
        // some damage group, but which one is not fixed.
        if (row.group) {
            EXPECT_EQ(shot.kind().damage_group, row.group);
        }
        EXPECT_EQ(shot.z_index, row.z);
        EXPECT_EQ(shot.velocity, (Vec2{1, 0}));
        // No tick has run since the call, so the shot has not yet flown and can be compared
        // exactly with the marker.
        EXPECT_EQ(shot.global_position(), a.marker());
        for (engine::Node2D* f : a.flashes()) {
            EXPECT_EQ(f->global_position(), a.marker());
            EXPECT_EQ(f->z_index, row.z);
        }
    }
}

// It is the pair that decides, not the Zezid or the type alone: Kelvane fires with type 1 in the
// table above but not with type 2, and GarrowinAct1 fires with 1 and 3 but not with 4.
TEST(Shots, APairThatNamesNoShotFiresNothing) {
    const struct {
        int64_t stand;
        double type;
    } rows[] = {{Kelvane, 2}, {Ombrisk, 1}, {Pemb, 1}, {GarrowinAct1, 4}, {Dunmerrow, 1.5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "Zezid " << row.stand << ", type " << row.type);
        ShotArena a(row.stand);
        a.call("attack_bullet", row.type);
        EXPECT_TRUE(a.shots().empty());
        EXPECT_TRUE(a.flashes().empty());
    }
}

TEST(Shots, ANailShotWithoutANailSaysSoAndFiresNothing) {
    ShotArena a(GarrowinAct1);
    std::fill(a.g.nail_count.begin(), a.g.nail_count.end(), 0);
    // Only the last of the ten places is ready, so nine already count as spent and the shot makes
    // it ten. A search that gave up at the first empty place would fire nothing.
    a.g.nail_count[9] = 1;
    a.call("attack_bullet", 1.0);
    // The first ready place is spent, however far back it is.
    EXPECT_EQ(a.spent(), 10);
    ASSERT_EQ(a.shots().size(), 1u);

    a.call("attack_bullet", 3.0);
    // The one shot and the one flash are those of the first call, still in the tree as no tick has
    // run. The single message likewise shows that the first call gave none.
    EXPECT_EQ(a.shots().size(), 1u);
    EXPECT_TRUE(a.flashes().size() == 1u);
    EXPECT_EQ(a.popups_saying("У вас недостаточно ногтей"), 1);
}

TEST(Shots, FacingLeftTheShotFliesLeftAndItsFlashIsMirrored) {
    ShotArena a(GarrowinAct1, "left");
    a.call("attack_bullet", 1.0);
    ASSERT_EQ(a.shots().size(), 1u);
    EXPECT_EQ(a.shots()[0]->velocity, (Vec2{-1, 0}));
    ASSERT_EQ(a.flashes().size(), 1u);
    // A negative x scale mirrors the picture.
    EXPECT_LT(a.flashes()[0]->scale().x, 0);

    // The charged bubble's flash keeps the facing its scene gives it.
    ShotArena b(Brisolde, "left");
    b.call("attack_bullet", 2.0);
    ASSERT_EQ(b.flashes().size(), 1u);
    EXPECT_GT(b.flashes()[0]->scale().x, 0);
}

TEST(Shots, TheHoleNailStartsAtTheHoleAndFliesIntoTheEnemysBack) {
    for (const char* enemy_faces : {"Left", "Right"}) {
        SCOPED_TRACE(enemy_faces);
        ShotArena a(GarrowinAct3);
        a.g.enemy_direct = enemy_faces;
        // Set by hand, so the test needs no hole to be made first. It lies away from the marker,
        // which would show a nail started in the usual place.
        a.player().garrowin_3_hole_position = {300, 190};
        a.call("attack_bullet", 2.0);
        ASSERT_EQ(a.shots().size(), 1u);
        const game::BulletAttack& nail = *a.shots()[0];
        EXPECT_EQ(nail.kind().damage_group, "HoleGarrowin3Nail");
        EXPECT_EQ(nail.global_position(), (Vec2{300, 190}));
        // The player faces right in both passes, so only the enemy's facing can turn the nail.
        // Flying the way the enemy looks is what brings it in from behind.
        EXPECT_EQ(nail.velocity.x, std::string(enemy_faces) == "Left" ? -1 : 1);
        EXPECT_EQ(nail.z_index, 3);
        // Unlike the other nail shots in these tests, this one makes no flash, yet it still costs
        // a nail.
        EXPECT_TRUE(a.flashes().empty());
        EXPECT_EQ(a.spent(), 1);
        EXPECT_EQ(a.body().current_animation(), "GarrowinAct3HoleAttack");
    }
}

TEST(Shots, OnTheYSortingAreaShotsGoBesideThePlayerWithTheirLowerOrder) {
    ShotArena a(GarrowinAct3);
    // Set after the constructor, which turns the flag off.
    a.g.player_on_ysort_area = true;
    a.call("attack_bullet", 3.0);
    EXPECT_TRUE(a.shots().empty());
    engine::Node* ysort = a.h.node("YSorting");
    game::BulletAttack* nail = nullptr;
    for (size_t i = 0; i < ysort->child_count(); ++i)
        if (auto* b = dynamic_cast<game::BulletAttack*>(ysort->child(i))) nail = b;
    ASSERT_NE(nail, nullptr);
    // The same Zezid and type give a z_index of 3 under the scene root, as the table above
    // expects.
    EXPECT_EQ(nail->z_index, 1);
}

TEST(Shots, TheKnivesPictureScattersAndEveryPictureFacesThePlayersWay) {
    ShotArena a(Kelvane);
    std::set<std::pair<float, float>> seen;
    // All twelve are fired without a tick between them, so none can fly off or be freed before its
    // picture is measured.
    for (int i = 0; i < 12; ++i) a.call("attack_bullet", 1.0);
    for (game::BulletAttack* knife : a.shots()) {
        // This is the picture's place within the shot, so the scatter leaves the shot's own
        // starting point at the marker.
        const Vec2 at = knife->get_node_as<engine::Sprite>("BulletTexture")->position();
        EXPECT_LE(std::abs(at.x), 5);
        EXPECT_LE(std::abs(at.y), 5);
        EXPECT_EQ(at.x, std::round(at.x));
        seen.insert({at.x, at.y});
    }
    // Whole steps from -5 to 5 on both axes give 11 x 11 = 121 places. Twelve knives spread over
    // them will hardly ever share three or fewer, so chance should not fail the test.
    EXPECT_GT(seen.size(), 3u);

    ShotArena b(OBKV, "left");
    b.call("attack_bullet", 1.0);
    ASSERT_EQ(b.shots().size(), 1u);
    const auto* ball = b.shots()[0]->get_node_as<engine::Sprite>("BulletTexture");
    // The scatter belongs to the knives; the ball's picture stays centred on its shot.
    EXPECT_EQ(ball->position(), (Vec2{0, 0}));
    EXPECT_EQ(ball->scale().x, 1);  // the sheet faces left

    // The hole nail flies by the enemy's facing but faces the player's way.
    ShotArena c(GarrowinAct3);
    c.g.enemy_direct = "Left";
    c.call("attack_bullet", 2.0);
    ASSERT_EQ(c.shots().size(), 1u);
    c.step(2);
    EXPECT_LT(c.shots()[0]->velocity.x, 0);
    // With a sheet that faces left, 1 means left and -1 means right. The player faces right here
    // while the nail flies left, so a picture that followed the flight would have 1. The two ticks
    // show that flying does not turn it.
    EXPECT_EQ(c.shots()[0]->get_node_as<engine::Sprite>("BulletTexture")->scale().x, -1);
}

}  // namespace
}  // namespace test
