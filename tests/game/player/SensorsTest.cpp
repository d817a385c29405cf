// What the item box reports when the player stands at something, and the
// small services the other subsystems call on the player.
#include <string>
#include <vector>

#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Label.h"
#include "game/town/HollanLabel.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/Named.h"

namespace test {
namespace {

using Sensors = PlayerFixture;

// An area of `group` under the scene root, centred on `at`.
engine::Area* area_at(Arena& a, const char* group, Vec2 at) {
    // The node is named after its group as well. Contact is noticed by the physics tick, so a
    // caller has to step after placing or moving the area before it reads what the player reports.
    auto* area = named<engine::Area>(a.h.tree().current_scene(), group);
    area->add_to_group(group);
    auto* shape = named<engine::CollisionShape>(area, "Shape");
    shape->extents = {10, 10};
    area->set_global_position(at);
    return area;
}

const Vec2 kChest{450, 230};  // the middle of the item box
// 730 px above the middle of the item box, far enough to end the contact without freeing the area.
const Vec2 kAway{450, -500};

// The x of collision_npc is 1 during a touch and y holds the code; both go back to 0 on leaving.
// Areas from earlier rows stay in the tree at kAway, so each row has to move its own there before
// the next begins.
TEST_F(Sensors, TheItemBoxNamesWhatItTouchesUntilItLeaves) {
    const struct {
        const char* group;
        float code;
    } codes[] = {{"Brennic", 1},     {"Hollan", 5},        {"Tamsel", 6},      {"DefaultEnemy", -1},
                 {"Varkon", -1.02f}, {"CafeDoor", -2.01f}, {"Coffee", -2.02f}, {"Fontan", -2.03f}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.group);
        engine::Area* area = area_at(*this, c.group, kChest);
        step();
        EXPECT_EQ(g.collision_npc, Vec2(1, c.code));
        area->set_global_position(kAway);
        step();
        EXPECT_EQ(g.collision_npc, Vec2(0, 0));
    }
}

// The newest contact sets the code, so Tolvik's 3 replaces Pellam's. When Pellam's area leaves,
// the pair goes to zero although Tolvik's still overlaps the box: what remains inside is not
// looked up again.
TEST_F(Sensors, LeavingOneOfTwoOverlappingAreasClearsTheCode) {
    engine::Area* first = area_at(*this, "Pellam", kChest);
    step();
    area_at(*this, "Tolvik", kChest + Vec2{0, 5});
    step();
    EXPECT_EQ(g.collision_npc, Vec2(1, 3));
    first->set_global_position(kAway);
    step();
    EXPECT_EQ(g.collision_npc, Vec2(0, 0));
}

// The first knife enters three times over in effect: once with time running, which is reported,
// once during the stop, which is not, and then it merely lies in the box when time resumes. The
// list holds one plain knife call, so resuming reports nothing late.
TEST_F(Sensors, KnivesReachTheEnemyOnlyWhileTimeRuns) {
    engine::Area* knife = area_at(*this, "Knife", kChest);
    step();
    knife->set_global_position(kAway);
    g.time_stop = true;
    step();
    knife->set_global_position(kChest);
    step();
    g.time_stop = false;
    area_at(*this, "KnifeBigCount", kChest + Vec2{0, 3});
    step();
    EXPECT_EQ(enemy().calls,
              (std::vector<std::string>{"knife_player_attack", "knife_player_attack_big"}));
}

TEST_F(Sensors, TheTreeOfTheLeafGameAndTheYSortAreas) {
    engine::Area* tree = area_at(*this, "TreeMiniGame", kChest);
    step();
    EXPECT_TRUE(g.tree_mini_game_collision);
    tree->set_global_position(kAway);
    step();
    EXPECT_FALSE(g.tree_mini_game_collision);
    // Placed at the player's own position, not at the middle of the item box as the other areas
    // are.
    area_at(*this, "YSortGroup", pos());
    step();
    EXPECT_TRUE(g.player_on_ysort_area);
}

TEST_F(Sensors, DialogRequestAndHealing) {
    call("dialog_create", engine::Variant("Да"), engine::Variant(0), engine::Variant("Нет"),
         engine::Variant(0), engine::Variant(0), std::string("Привет."), std::string("Бренник"),
         std::string("Brennic"));
    EXPECT_TRUE(g.dialog_create_signal);
    EXPECT_EQ(g.answer_1, engine::Variant("Да"));
    // The 0 must arrive as a number in its own place; the text of the third argument must not move
    // up to fill it.
    EXPECT_EQ(g.answer_2, engine::Variant(0));
    EXPECT_EQ(g.text_dialog, "Привет.");
    EXPECT_EQ(g.npc_name, "Бренник");
    EXPECT_EQ(g.npc_eng_name, "Brennic");

    g.heart_points = 50;
    call("health_up", 5.0);
    EXPECT_EQ(g.heart_points, 55);
    engine::Node* burst = h.tree().current_scene()->find_child("HealthUpParticles", false);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->get("amount"), engine::Variant(20));
    // 99 + 2 would be 101, so this heal checks the cap at 100. It also makes a second burst, and
    // both must be gone two seconds later.
    g.heart_points = 99;
    call("health_up", 2.0);
    EXPECT_EQ(g.heart_points, 100);
    seconds(2);
    EXPECT_EQ(h.tree().current_scene()->find_child("HealthUpParticles", false), nullptr)
        << "the bursts free themselves";
}

TEST_F(Sensors, TheWanderersVisit) {
    auto* hollan = player().get_node_as<engine::AnimationPlayer>("YSort/Hollan/Animations");
    call("hollan_dialog");
    step();
    EXPECT_EQ(hollan->current_animation(), "Show");
    // Set as the visit begins, not when it ends, so it is already true while Show is playing.
    EXPECT_TRUE(g.hollan_dialog_complete);
    EXPECT_TRUE(player().get_node_as<engine::CanvasItem>("YSort/Hollan")->visible());
    seconds(0.8);
    EXPECT_EQ(hollan->current_animation(), "Idle");
    // The visit is timed from the call: 0.8 + 11.2 = 12 s is still Idle, and 0.2 s later the
    // wanderer is leaving.
    seconds(11.2);
    EXPECT_EQ(hollan->current_animation(), "Idle");
    seconds(0.2);
    EXPECT_EQ(hollan->current_animation(), "Hide");
    seconds(1);
    EXPECT_FALSE(player().get_node_as<engine::CanvasItem>("YSort/Hollan")->visible());
}

// The wanderer's lines: one floating label at a time beside the player, each
// hanging over the player's head as it moves, gone before the next comes.
TEST_F(Sensors, TheWanderersLinesFloatOverThePlayerOneAfterAnother) {
    // The labels free themselves, so the list is gathered anew at each look and no pointer is kept
    // from one line to the next.
    auto lines = [&] {
        std::vector<game::HollanLabel*> out;
        engine::Node* ys = h.node("YSorting");
        for (size_t i = 0; i < ys->child_count(); ++i)
            if (auto* l = dynamic_cast<game::HollanLabel*>(ys->child(i))) out.push_back(l);
        return out;
    };
    call("hollan_dialog");
    seconds(3.0);
    EXPECT_TRUE(lines().empty());
    std::vector<std::string> said;
    for (int line = 0; line < 3; ++line) {
        // The looks fall at about 3.2, 6.2 and 9.2 s after the call, a little after each line is
        // due. Finding exactly one label each time shows that the line before it has gone.
        seconds(line == 0 ? 0.2 : 3.0);
        const auto now = lines();
        ASSERT_EQ(now.size(), 1u) << "line " << line;
        auto* text = now[0]->get_node_as<engine::Label>("Text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), now[0]->label_text);
        said.push_back(text->text());
        // The player is moved right, left and right again, so a label that only kept its first
        // place would fail. The step lets it catch up before the comparison.
        place(pos() + Vec2{line == 1 ? -30.0f : 30.0f, 0});
        step();
        const Vec2 over_head = g.player_pos - Vec2{30, 82};
        EXPECT_EQ(now[0]->global_position(), over_head);
    }
    const std::vector<std::string> advice = {
        "Не стреляй, пока сомневаешься.", "Рука, что дрожит, не попадёт.", "Слушай своё сердце."};
    EXPECT_EQ(said, advice);
    seconds(3.0);
    EXPECT_TRUE(lines().empty()) << "each line frees itself";
}

TEST_F(Sensors, CallsIntoAnAbsentEnemyOrButtonDoNothing) {
    h.node("YSorting/Enemy")->queue_free();
    h.node("GUI")->queue_free();
    // queue_free removes the nodes only later, so without this tick the calls below would still
    // find them.
    step();
    summon(8);
    call("preduprejenie_for_enemy_before_attack");
    call("stand_attack_anim", std::string("StandSecondDopAttack"));
    g.direct = "Right";
    call("on_dash_activate");
    call("on_attack_activate_big");
    area_at(*this, "Knife", kChest);
    seconds(1);
    // The main check is that every call above returns with its target gone. The flag adds that the
    // attack does not stay stuck on.
    EXPECT_FALSE(g.player_attack_activate);
}

}  // namespace
}  // namespace test
