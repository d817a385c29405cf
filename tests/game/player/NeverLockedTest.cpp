// After any of these input sequences the player is back at rest within 2 s of
// the last input: every action flag down, the combo open, no switch of the
// Zezid pending. Each sequence runs in a fresh arena.
#include <functional>

#include "tests/game/player/PlayerFixture.h"

namespace test {
namespace {

const Vec2 kBlockButton{560, 290};

// inputs runs on a new arena and returns right after its last input; the test itself then lets the
// two seconds pass. A sequence must therefore not wait at its end for things to settle, or it
// would hide a slow recovery.
struct Sequence {
    const char* what;
    std::function<void(Arena&)> inputs;
    bool summoned;  // where the Zezid ends up
};

// The default of one tick puts the next input in the very next tick. Larger counts choose the
// moment of the running action at which the next input arrives.
void press(Arena& a, const char* method, int ticks_after = 1) {
    a.call(method);
    a.step(ticks_after);
}

const Sequence kSequences[] = {
    {"walk and stop",
     [](Arena& a) {
         a.g.velocity_player = {1, 1};
         a.step(30);
         a.g.velocity_player = {};
     },
     false},
    {"dash before any move",
     [](Arena& a) {
         a.g.direct = "None";
         press(a, "on_dash_activate");
     },
     false},
    {"dash up then again at once",
     [](Arena& a) {
         a.g.direct = "Up";
         // Three ticks leave the first dash still under way, so the second request arrives in the
         // middle of it.
         press(a, "on_dash_activate", 3);
         press(a, "on_dash_activate");
     },
     false},
    {"instant dash",
     [](Arena& a) {
         // The Zezid is chosen but never summoned, which is why this row still ends with none out.
         a.choose_stand(13);
         a.g.direct = "Down";
         press(a, "on_dash_activate");
     },
     false},
    {"punch, big punch",
     [](Arena& a) {
         press(a, "on_attack_activate", 30);
         press(a, "on_attack_activate_big");
     },
     false},
    {"summon and attack at once",
     [](Arena& a) {
         // Arena::summon isn't used here because it waits half a second for the summon animation.
         // Both attacks have to arrive while that animation is still running.
         a.choose_stand(1);
         a.step();
         press(a, "on_stand_activate");
         press(a, "on_attack_activate");
         press(a, "on_attack_activate_big");
     },
     true},
    {"three blows in a row",
     [](Arena& a) {
         a.summon(10);
         // The blows come 14 ticks apart, a little under a quarter of a second.
         for (int i = 0; i < 3; ++i) press(a, "on_attack_activate", 14);
     },
     true},
    {"blow during the retreat",
     [](Arena& a) {
         a.summon(3);
         // The 23 ticks are tied to the length of the blow: the second press must fall in the
         // Zezid's way back. If the animation's timing changes, this number has to follow.
         press(a, "on_attack_activate", 23);
         press(a, "on_attack_activate");
     },
     true},
    {"big blow then dismiss",
     [](Arena& a) {
         a.summon(12);
         press(a, "on_attack_activate_big", 60);
         // With the Zezid already out, the same call that summons it sends it away, so the row
         // ends with none.
         press(a, "on_stand_activate");
     },
     false},
    {"nail shot with no nails",
     [](Arena& a) {
         a.summon(5);
         a.g.nail_count.assign(10, 0);
         press(a, "on_attack_activate");
     },
     true},
    {"block and let go",
     [](Arena& a) {
         // The finger goes down before block is called and stays down for 20 ticks, so lifting it
         // is the last input and the block has to end by itself after that.
         a.h.touch().down(0, kBlockButton);
         a.step();
         press(a, "block", 20);
         a.h.touch().up(0, kBlockButton);
     },
     false},
    {"knockback during a punch",
     [](Arena& a) {
         press(a, "on_attack_activate", 2);
         a.enemy().player_damage(1.5, 65, false);
     },
     false},
    {"empty blow during a punch",
     [](Arena& a) {
         press(a, "on_attack_activate", 2);
         // The second argument is 0 here and 65 in the knockback rows: a blow that pushes nobody
         // must release the player just as well.
         a.enemy().player_damage(1.5, 0, false);
     },
     false},
    {"knockback during a Zezid blow",
     [](Arena& a) {
         a.summon(1);
         press(a, "on_attack_activate", 4);
         a.enemy().player_damage(3, 65, false);
     },
     true},
    {"knockback during a dash",
     [](Arena& a) {
         a.g.direct = "Right";
         press(a, "on_dash_activate", 4);
         a.enemy().player_damage(1.5, 65, false);
     },
     false},
    {"block broken with knockback",
     [](Arena& a) {
         press(a, "block", 2);
         a.enemy().player_damage(3, 65, true);
     },
     false},
    {"barrage in town",
     [](Arena& a) {
         a.enter("TulvarMap");
         a.summon(13);
         a.g.barrage_activate = true;
         a.call("stand_attack_anim", std::string("StandSecondDopAttack"));
         a.seconds(1);
         // The barrage flag is raised by hand above, so it is also dropped by hand; this release
         // is the sequence's last input.
         a.g.barrage_activate = false;
     },
     true},
};

TEST(NeverLocked, EverySequenceEndsAtRest) {
    for (const Sequence& s : kSequences) {
        SCOPED_TRACE(s.what);
        // A new arena for each sequence keeps timers and flags left by one from hiding or causing
        // a failure in the next.
        Arena a;
        s.inputs(a);
        a.seconds(2);
        const game::General& g = a.g;
        EXPECT_FALSE(g.attacked);
        EXPECT_FALSE(g.blocked);
        EXPECT_FALSE(g.dashed);
        EXPECT_FALSE(g.player_attack_activate);
        EXPECT_TRUE(g.dostup_combo);
        EXPECT_FALSE(g.barrage_activate);
        EXPECT_FALSE(g.player_block_attack);
        EXPECT_FALSE(g.stand_activate_activated);
        EXPECT_EQ(g.stand_activated, s.summoned);
        EXPECT_FALSE(g.player_block_all);
    }
}

}  // namespace
}  // namespace test
