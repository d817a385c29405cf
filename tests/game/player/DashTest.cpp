// The five dashes: how far each goes, the 35 px rule at every bound, the
// cooldowns, and the ghost trail. The arena's bounds: left x 50, right x 850,
// top y 80, bottom y 420.
#include <set>

#include "engine/core/Timer.h"
#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

using Dash = PlayerFixture;

// One launch and where it must come to rest. The body starts at `from`, and `to` already has the
// bound rule applied, so a row that starts too near a bound ends farther in than it began: from x
// 830 a dash right lands at 815, which is 850 - 35.
struct Lunge {
    const char* what;
    int64_t stand;      // a summoned Zezid, or 0
    const char* entry;  // the button's method
    // Steers the on_dash_activate rows; with "None" the dash follows the facing instead. The
    // punches go by `facing` alone: "punch right" has Left here and still moves right.
    const char* direct;
    const char* facing;
    Vec2 from, to;
};

// The lengths behind the rows: a default dash covers 150 px sideways but 100 up or down, an
// instant one 150 either way, a punch 5 and a big punch 35. The result is then held 35 px inside
// the bounds. Up from y 200 would give 100, so the default dash stops at 115, while from 220 it
// makes its full 100 px to 120.
TEST(DashDistances, EachKindAtEachBound) {
    const char* const kDash = "on_dash_activate";
    const char* const kPunch = "on_attack_activate";
    const char* const kBig = "on_attack_activate_big";
    // clang-format off
    const Lunge cases[] = {
        {"default right, far", 0, kDash, "Right", "left", {450, 250}, {600, 250}},
        {"default right, 160 px off", 0, kDash, "Right", "left", {690, 250}, {815, 250}},
        {"default right, 20 px off", 0, kDash, "Right", "left", {830, 250}, {815, 250}},
        {"default left, 160 px off", 0, kDash, "Left", "left", {210, 250}, {85, 250}},
        {"default left, 20 px off", 0, kDash, "Left", "left", {70, 250}, {85, 250}},
        {"default up, 120 px off", 0, kDash, "Up", "left", {450, 200}, {450, 115}},
        {"default up, 140 px off", 0, kDash, "Up", "left", {450, 220}, {450, 120}},
        {"default down, 120 px off", 0, kDash, "Down", "left", {450, 300}, {450, 385}},
        {"default down, far", 0, kDash, "Down", "left", {450, 200}, {450, 300}},
        {"default before any move", 0, kDash, "None", "right", {450, 250}, {600, 250}},
        {"instant right, far", 1, kDash, "Right", "left", {450, 250}, {600, 250}},
        {"instant right, 160 px off", 13, kDash, "Right", "left", {690, 250}, {815, 250}},
        {"instant left, 20 px off", 8, kDash, "Left", "left", {70, 250}, {85, 250}},
        {"instant up, 160 px off", 1, kDash, "Up", "left", {450, 240}, {450, 115}},
        {"instant down, far", 1, kDash, "Down", "left", {450, 200}, {450, 350}},
        {"instant down, 170 px off", 1, kDash, "Down", "left", {450, 250}, {450, 385}},
        {"punch left", 0, kPunch, "Left", "left", {450, 250}, {445, 250}},
        {"punch left, 30 px off", 0, kPunch, "Left", "left", {80, 250}, {85, 250}},
        {"punch right, 38 px off", 0, kPunch, "Left", "right", {812, 250}, {815, 250}},
        {"big punch right", 0, kBig, "Left", "right", {450, 250}, {485, 250}},
        {"big punch left, 60 px off", 0, kBig, "Up", "left", {110, 250}, {85, 250}},
        {"Zezid's blow", 1, kPunch, "Left", "left", {450, 250}, {445, 250}},
        {"Zezid's big blow, 39 px off", 3, kBig, "Left", "right", {811, 250}, {815, 250}},
        {"nail Zezid's big blow", 4, kBig, "Left", "left", {450, 250}, {415, 250}},
    };
    // clang-format on
    for (const Lunge& c : cases) {
        SCOPED_TRACE(c.what);
        // A new arena for every row, so no cooldown or Zezid carries over from the row before.
        Arena a;
        if (c.stand) a.summon(c.stand);
        a.face(c.facing);
        a.place(c.from);
        // Set after the facing and the place, because a step spent idle puts the direction back to
        // the facing.
        a.g.direct = c.direct;
        a.call(c.entry);
        // Long enough for a keyed dash to finish, which is why `dashed` must be down again below.
        a.seconds(0.5);
        EXPECT_NEAR(a.pos().x, c.to.x, 0.01f);
        EXPECT_NEAR(a.pos().y, c.to.y, 0.01f);
        EXPECT_FALSE(a.g.dashed);
    }
}

TEST_F(Dash, TheDefaultDashWaitsItsOwnThreeSecondsTheInstantOneDoesNot) {
    g.direct = "Right";
    call("on_dash_activate");
    EXPECT_TRUE(g.dashed);
    EXPECT_EQ(button("TouchScreenButton").calls, std::vector<std::string>{"kd_dash_start"});
    seconds(1);
    const Vec2 after_one = pos();
    // Given again so that only the cooldown, not a lost direction, can keep the player still.
    g.direct = "Right";
    call("on_dash_activate");
    seconds(0.5);
    EXPECT_EQ(pos(), after_one);
    // 1 + 0.5 + 1.6 makes 3.1 s since the first dash. The press refused at 1 s must not restart
    // the wait, or it would last until 4 s and the next dash would fail.
    seconds(1.6);
    g.direct = "Right";  // the idle step had set it back to the facing
    call("on_dash_activate");
    seconds(0.5);
    EXPECT_NEAR(pos().x, after_one.x + 150, 0.01f);

    // Two instant dashes ten steps apart take the player from x 450 to 300 and on to 150, still
    // clear of the stop at 85, so the sum shows that both ran in full.
    Arena instant;
    instant.choose_stand(1);
    instant.g.direct = "Left";
    for (int i = 0; i < 2; ++i) {
        instant.call("on_dash_activate");
        instant.step(10);
    }
    EXPECT_NEAR(instant.pos().x, 150, 0.01f);
    EXPECT_EQ(instant.button("TouchScreenButton").calls.size(), 2u);
}

TEST_F(Dash, ATimePowerTurnsTheInstantDashIntoTheDefaultOne) {
    choose_stand(8);
    g.time_erase = true;
    g.direct = "Right";
    call("on_dash_activate");
    EXPECT_TRUE(g.dashed);
    EXPECT_EQ(pos().x, 450);  // keyed, not instant
    seconds(0.5);
    EXPECT_NEAR(pos().x, 600, 0.01f);
}

TEST_F(Dash, ADashIsRefusedWhileThePlayerIsBusyOrHeld) {
    // Pointers to members let one loop raise the flags singly, so a flag that no longer refuses
    // the dash isn't hidden by another.
    bool game::General::*const gates[] = {
        &game::General::attacked, &game::General::blocked, &game::General::player_attack_activate,
        &game::General::player_block_all, &game::General::enemy_time_stop};
    g.direct = "Right";
    for (auto gate : gates) {
        g.*gate = true;
        // Goes straight to `dash`, past on_dash_activate, so the refusal has to come from `dash`
        // itself.
        call("dash", std::string("DefaultDash"));
        step(20);
        g.*gate = false;
        // One step with the flag down again, to catch a dash that was put off rather than refused.
        step();
        EXPECT_EQ(pos().x, 450);
    }
}

// Ghosts seen during one dash, by kind of dash.
size_t ghosts_of(const char* direct, const char* entry) {
    Arena a;
    a.g.direct = direct;
    a.call(entry);
    // Keyed by node, so a ghost that stays for many steps counts once.
    std::set<const engine::Node*> seen;
    for (int t = 0; t < 40; ++t) {
        a.step();
        engine::Node* ysorting = a.h.node("YSorting");
        for (size_t i = 0; i < ysorting->child_count(); ++i)
            if (ysorting->child(i)->scene_file == "Scenes/DashGhostEffect")
                seen.insert(ysorting->child(i));
    }
    return seen.size();
}

TEST(DashGhosts, OnlyTheDefaultDashLeavesThemThickerSideways) {
    const size_t sideways = ghosts_of("Right", "on_dash_activate");
    const size_t upwards = ghosts_of("Up", "on_dash_activate");
    // The counts are compared, not fixed, so the spacing of the ghosts may be retuned as long as
    // sideways stays denser.
    EXPECT_GT(sideways, upwards);
    EXPECT_GT(upwards, 2u);
    EXPECT_EQ(ghosts_of("Right", "on_attack_activate"), 0u);
    Arena a;
    a.g.direct = "Right";
    a.call("on_dash_activate");
    a.seconds(1);
    EXPECT_EQ(a.h.node("YSorting")->child_count(), 5u) << "the ghosts free themselves";
}

}  // namespace
}  // namespace test
