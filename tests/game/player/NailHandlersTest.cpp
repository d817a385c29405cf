// The ability handlers of the nail, seal and tree Zezids, pressed through the
// real ability buttons on the real player: the Zezid step each one starts, its
// body animation and sounds, the attacks it counts and the cooldown; the tea's
// nail refill and the heals; where the hole of Act 3 opens; the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/scene/SceneLibrary.h"
#include "game/fight_ui/DopButton.h"
#include "game/fight_ui/TechnicButton.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/DopCooldown.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/player/projectiles/PbTree.h"
#include "game/state/General.h"
#include "game/state/Transition.h"
#include "tests/game/player/HudArena.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/ArenaBounds.h"
#include "tests/support/GameHarness.h"

namespace test {
namespace {

using engine::Vec2;
namespace zz = game::zezid;
using Nails = std::vector<int64_t>;

// Each test gets a new arena from the HudArena base, but the cases looped inside one test share
// it. That is why each looped case ends by stepping time on: cooldowns and effects of one case
// must be over before the next press.
class NailHandlers : public ::testing::Test, public HudArena {
protected:
    // Gives the name of the running animation, or an empty string when the node isn't found or
    // nothing plays. The tables below use the empty string to expect silence.
    std::string playing(const char* player_path) {
        auto* a = h.node_as<engine::AnimationPlayer>(player_path);
        return a && a->is_playing() ? a->current_animation() : "";
    }
    // The Zezid out and idle, the combo open, the player hurt, every nail ready.
    void ready_with(int64_t stand) {
        summon(stand);
        // In nail_count 1 is a ready nail and 0 a spent one. Refilling here lets each case count
        // its spent nails from zero; a case that needs other nails must set them after this call.
        g.nail_count = Nails(10, 1);
        // A failed ASSERT leaves only this helper, so the calling test still runs on after it.
        ASSERT_TRUE(g.dostup_combo);
    }
    // Nodes anywhere in the scene whose name starts with `name`.
    size_t count(const char* name) {
        // Walks the tree from the current scene, itself included, with an explicit stack instead
        // of recursion. The visiting order doesn't matter for a count.
        size_t n = 0;
        std::vector<engine::Node*> open{h.tree().current_scene()};
        while (!open.empty()) {
            engine::Node* at = open.back();
            open.pop_back();
            // rfind with start 0 can only match at the beginning, so this is a prefix test:
            // "Message" also counts a node called "Message2", but not "OldMessage".
            if (at->name().rfind(name, 0) == 0) ++n;
            for (size_t i = 0; i < at->child_count(); ++i) open.push_back(at->child(i));
        }
        return n;
    }
    // Calls the button's handler directly, so no touch position is involved. The spin technique
    // test below goes through a real tap instead.
    void press(int slot) { button(slot)._on_DopButton_pressed(); }
};

TEST_F(NailHandlers, EachPressStartsItsZezidStepSoundsAndCountsItsAttacks) {
    const struct {
        int64_t stand;
        int slot;
        const char* zezid;
        // An empty body means the body animation isn't checked. An empty sound, in the two fields
        // below, is a real expectation: that player must be silent.
        const char* body;
        const char* effect_sound;
        const char* attack_sound;
        int64_t attacks;
        const char* cooldown;
        const char* shot;  // what the step's animation fires
        int64_t nails_spent;
    } cases[] = {
        {zz::GarrowinAct1, 2, "GarrowinAct1StandThreeDopAttack_Up", "GarrowinAct1Nail",
         "GarrowinPwinnet", "", 3, "KD_SpinNail_G1", "BulletAttack", 1},
        {zz::GarrowinAct2, 3, "GarrowinAct2StandThreeDopAttack_Up", "GarrowinAct1Nail",
         "GarrowinPwinnet", "", 3, "KD_SpinNail_G2", "BulletAttack", 1},
        {zz::GarrowinAct2, 2, "GarrowinAct2StandSecondDopAttack_Up", "", "", "", 1, "KD_Hole_G2",
         "BlackHoleBullet", 1},
        {zz::GarrowinAct3, 2, "GarrowinAct3StandSecondDopAttack_Up", "GarrowinAct3HoleAttack",
         "GarrowinPwinnet", "", 1, "KD_Hole_G3", "BulletAttack", 1},
        {zz::GarrowinAct3, 3, "GarrowinAct3StandThreeDopAttack_Up", "GarrowinAct1Nail", "", "", 1,
         "KD_SpinNail_G3", "BulletAttack", 1},
        {zz::MundrelAct1, 1, "MundrelAct1StandSecondDopAttack_Up", "", "", "EPMTYPUNCH", 1,
         "KD_Glush_M1", "BulletAttack", 0},
        {zz::MundrelAct2, 1, "MundrelAct2StandFirstDopAttack_Up", "", "", "", 0, "KD_Fire_M2",
         "SimvolMundrel2", 0},
        {zz::MundrelAct2, 2, "MundrelAct2StandSecondDopAttack_Up", "", "", "", 0, "KD_Ice_M2",
         "SimvolMundrel2", 0},
        {zz::MundrelAct2, 3, "MundrelAct2StandThreeDopAttack_Up", "", "", "", 0, "KD_Wind_M2",
         "SimvolMundrel2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zezid));
        ready_with(c.stand);
        // count_attacks keeps growing over the whole test, so each case compares with the value
        // just before its press.
        const int64_t attacks = g.count_attacks;
        press(c.slot);
        EXPECT_EQ(playing("YSorting/GGPlayer/YSort/Zezid/StandAnimation"), c.zezid);
        if (*c.body) {
            EXPECT_EQ(playing("YSorting/GGPlayer/YSort/Animations"), c.body);
        }
        EXPECT_EQ(playing("YSorting/GGPlayer/AUDIO_EFFECT_STANDS"), c.effect_sound);
        EXPECT_EQ(playing("YSorting/GGPlayer/ATTACK_SOUND"), c.attack_sound);
        EXPECT_EQ(g.count_attacks - attacks, c.attacks);
        EXPECT_EQ(button(c.slot).cooldown_name(), c.cooldown);
        EXPECT_FALSE(g.dostup_combo);
        // Counted after the press and before time runs, because the shot is fired later by the
        // step's animation. Comparing with this number keeps the check right even if an older shot
        // is still in the scene.
        const size_t before = count(c.shot);
        h.step_seconds(0.3);
        EXPECT_EQ(count(c.shot), before + 1) << c.shot;
        // Counts the zeros, that is the spent nails. The Garrowin rows spend one with their shot,
        // and the Mundrel rows spend none.
        EXPECT_EQ(std::count(g.nail_count.begin(), g.nail_count.end(), 0), c.nails_spent);
        h.step_seconds(8.5);  // the step goes back, the cooldown ends
    }
}

TEST_F(NailHandlers, TheHoleOfAct2WithoutANailStillStepsButStartsNoCooldown) {
    ready_with(zz::GarrowinAct2);
    // Has to follow ready_with, which fills all ten nails.
    g.nail_count = Nails(10, 0);
    const int64_t attacks = g.count_attacks;
    press(2);
    EXPECT_EQ(playing("YSorting/GGPlayer/YSort/Zezid/StandAnimation"),
              "GarrowinAct2StandSecondDopAttack_Up");
    EXPECT_EQ(g.count_attacks - attacks, 1);
    EXPECT_EQ(button(2).cooldown_name(), "");
    // The press alone must not be credited with the message: the count is taken here, before the
    // animation reaches its shot, and the shot is what has to add one.
    const size_t messages = count("Message");
    h.step_seconds(0.3);
    EXPECT_EQ(count("BlackHoleBullet"), 0u) << "its shot finds no nail";
    EXPECT_EQ(count("Message"), messages + 1) << "and says so";
}

TEST_F(NailHandlers, TheTeaHealsTwoAndGivesBackTheLastSpentNails) {
    // The refill starts at the highest spent index and goes down. GarrowinAct1 gives back up to
    // four nails: with indices 0 to 5 spent, 5, 4, 3 and 2 return and 0 and 1 stay spent.
    // GarrowinAct2 and GarrowinAct3 give back up to three, so ten spent nails become ready at 7, 8
    // and 9 only. With fewer spent than that, or none, the row simply ends full.
    const struct {
        int64_t stand;
        Nails before, after;
    } cases[] = {
        {zz::GarrowinAct1, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, Nails(10, 1)},
        {zz::GarrowinAct1, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
        {zz::GarrowinAct1, Nails(10, 1), Nails(10, 1)},
        {zz::GarrowinAct2, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, Nails(10, 1)},
        {zz::GarrowinAct2, Nails(10, 0), {0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {zz::GarrowinAct3, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        ready_with(c.stand);
        g.nail_count = c.before;
        press(1);
        EXPECT_EQ(g.nail_count, c.after) << c.stand;
        // The same 52 is expected in each round, so the summon has to bring the hearts back to 50
        // before the tea adds its two; otherwise the second round would end at 54.
        EXPECT_EQ(g.heart_points, 52) << c.stand;
        EXPECT_EQ(playing("YSorting/GGPlayer/AUDIO_EFFECT_STANDS"), "GarrowinTea");
        h.step_seconds(3.5);  // the tea's cooldown
    }
}

TEST_F(NailHandlers, PembsHealAddsFiveUpToTheMaximumAndStartsItsOwnCooldown) {
    // The second pair tests the cap: 97 plus 5 would be 102, but the heal stops at 100.
    for (const auto& [from, to] : {std::pair{50.0, 55.0}, std::pair{97.0, 100.0}}) {
        ready_with(zz::Pemb);
        // Set after ready_with, whose summon has its own idea of how hurt the player is.
        g.heart_points = from;
        press(1);
        EXPECT_EQ(g.heart_points, to);
        EXPECT_EQ(playing("YSorting/GGPlayer/AUDIO_EFFECT_STANDS"), "PembHeal");
        EXPECT_EQ(button(1).cooldown_name(), "KD_Health_PB");
        h.step_seconds(8.5);
    }
}

TEST_F(NailHandlers, AButtonsCooldownStartsFromThePlayerOnlyWithTheComboOpen) {
    // For GarrowinAct1, slot 1 starts the tea's cooldown and slot 2 the spin nail's. Slot 3 must
    // leave both buttons alone, and so must slot 1 while the combo is closed.
    const struct {
        bool combo_open;
        int64_t slot;
        const char* first;
        const char* second;
    } cases[] = {
        {true, 1, "KD_Tea_G1", ""},
        {true, 2, "", "KD_SpinNail_G1"},
        {true, 3, "", ""},
        {false, 1, "", ""},
    };
    for (const auto& c : cases) {
        ready_with(zz::GarrowinAct1);
        // ready_with asserts an open combo, so it can be closed only after that call.
        g.dostup_combo = c.combo_open;
        // No button is pressed here: the function is called as the player's side calls it, which
        // shows that it picks the right button from the slot number alone.
        game::start_dop_kooldown(player(), c.slot);
        EXPECT_EQ(button(1).cooldown_name(), c.first) << c.slot;
        EXPECT_EQ(button(2).cooldown_name(), c.second) << c.slot;
        h.step_seconds(3.5);
    }
}

TEST_F(NailHandlers, TheHoleOfAct3OpensBehindTheEnemysBackAndCloses) {
    // The enemy stands at (400, 300), and the hole opens 100 px behind it and 60 px higher. Facing
    // right, its back is at x 300; facing left, at x 500.
    const struct {
        const char* enemy_facing;
        Vec2 hole;
    } cases[] = {{"Right", {300, 240}}, {"Left", {500, 240}}};
    for (const auto& c : cases) {
        ready_with(zz::GarrowinAct3);
        // Enemy position and facing must be in place before the press, because the hole's position
        // is worked out during it; the checks below run without a single tick in between.
        g.enemy_position = {400, 300};
        g.enemy_direct = c.enemy_facing;
        press(2);
        EXPECT_EQ(player().garrowin_3_hole_position, c.hole);
        auto* hole = h.node_as<engine::Node2D>("YSorting/Garrowin3Hole");
        ASSERT_NE(hole, nullptr) << c.enemy_facing;
        EXPECT_EQ(hole->global_position(), c.hole);
        h.step_seconds(3.5);
        EXPECT_EQ(h.node("YSorting/Garrowin3Hole"), nullptr) << "the hole closes by itself";
    }
}

TEST_F(NailHandlers, TheTreeGrowsAtTheMarkerHitsTheEnemyOnceAndWithers) {
    ready_with(zz::Pemb);
    auto box = std::make_unique<engine::Area>("EnemyBox");
    box->add_to_group("Enemy");
    box->make_child<engine::CollisionShape>("Shape")->set("extents", Vec2{12, 30});
    auto* enemy_box = static_cast<engine::Area*>(h.node("YSorting")->add_child(std::move(box)));
    int contacts = 0;
    enemy_box->area_entered.connect(enemy_box, [&contacts](engine::Node* a) {
        if (a && a->is_in_group("PbTree")) ++contacts;
    });
    const auto* marker = h.node_as<engine::Node2D>("YSorting/GGPlayer/TreePembSpawn");
    const Vec2 at = marker->global_position();
    // Planted more than 30 px above the enemy, the tree cannot hurt it.
    for (const auto& [enemy_y, hits] : {std::pair{at.y + 31, 0}, std::pair{at.y + 30, 1}}) {
        contacts = 0;
        g.enemy_position = {at.x, enemy_y};
        // The box overlaps the tree in both rounds, so only g.enemy_position can make the
        // difference between no contact and one.
        enemy_box->set_global_position(at - Vec2{0, 20});
        const int64_t attacks = g.count_attacks;
        press(3);
        EXPECT_EQ(g.count_attacks - attacks, 1);
        auto* tree = h.node_as<game::PbTree>("YSorting/PbTree");
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->global_position(), at);
        // Whether the tree can hurt is already settled when the press returns, before any tick
        // runs.
        EXPECT_EQ(tree->area_enabled, hits == 1);
        h.step_seconds(0.5);
        EXPECT_EQ(contacts, hits) << enemy_y;
        h.step_seconds(8.5);
        EXPECT_EQ(h.node("YSorting/PbTree"), nullptr) << "the tree withers by itself";
    }
}

TEST_F(NailHandlers, TheSpinTechniqueThrowsItsBallWithAnyZezidAndStartsItsCooldown) {
    // 0 stands for no Zezid at all and must come first, because the second round leaves one
    // summoned.
    for (const int64_t stand : {int64_t(0), zz::GarrowinAct1}) {
        if (stand) ready_with(stand);
        g.techic_number = 1;
        // The button needs a tick to show itself after techic_number changes; a tap before that
        // would have no visible button to land on.
        h.step();
        auto* b = h.node_as<game::TechnicButton>("GUI/Right_Less/DopButton");
        ASSERT_TRUE(b->visible());
        const int64_t attacks = g.count_attacks;
        // The tap goes to the centre of the button's shape, turned into global coordinates, so the
        // test follows the button if the layout moves.
        const Vec2 at = b->to_global(b->shape_center);
        h.tap(at.x, at.y);
        EXPECT_EQ(count("SpinBall"), 1u) << stand;
        EXPECT_EQ(g.count_attacks - attacks, 1);
        EXPECT_EQ(b->cooldown_name(), "KD_Ball_SPIN");
        EXPECT_EQ(std::count(g.nail_count.begin(), g.nail_count.end(), 0), 0) << "no nail spent";
        h.step_seconds(6);
        EXPECT_EQ(count("SpinBall"), 0u) << "back at the player";
    }
}

// Uses a separate Arena for each case instead of the fixture, since the case that leaves starts a
// scene change the others must not see.
TEST(EggMiniGame, OnlyTheEggOnTheTownMapWithNothingOpenLeavesForItsGame) {
    const struct {
        const char* what;
        int64_t stand;
        const char* scene;
        // Points to the one General flag that a case raises; null raises none.
        bool game::General::*flag;
        bool leaves;
    } cases[] = {
        {"egg in town", zz::MundrelAct0, "TulvarMap", nullptr, true},
        {"another Zezid", zz::MundrelAct1, "TulvarMap", nullptr, false},
        {"in an arena", zz::MundrelAct0, "DefaultEnemyArena", nullptr, false},
        {"a dialog open", zz::MundrelAct0, "TulvarMap", &game::General::dialog_activate, false},
        {"held", zz::MundrelAct0, "TulvarMap", &game::General::player_block_all, false},
        {"dashing", zz::MundrelAct0, "TulvarMap", &game::General::dashed, false},
    };
    for (const auto& c : cases) {
        Arena a;
        a.enter(c.scene);
        // The Zezid is only chosen here, not summoned.
        a.choose_stand(c.stand);
        a.place({210, 190});
        if (c.flag) a.g.*c.flag = true;
        // Cleared so that a refused press shows up as a position still at zero, while a press that
        // leaves must store (210, 190) for the way back.
        a.g.player_pos_save = {};
        a.call("_on_MiniGameMundrel0_pressed");
        auto* fade = a.h.node_as<game::Transition>("/root/Transition");
        EXPECT_EQ(fade->is_busy(), c.leaves) << c.what;
        EXPECT_EQ(a.g.player_pos_save, c.leaves ? Vec2(210, 190) : Vec2()) << c.what;
    }
}

}  // namespace
}  // namespace test
