// The joystick: where it takes touches, the vector and direction it gives,
// and its release; and walking while another finger works a button.
#include "game/fight_ui/JoystickV2.h"

#include <algorithm>

#include "engine/input/TouchScreenButton.h"
#include "tests/game/fight_ui/HudFixture.h"

namespace test {
namespace {

using engine::Vec2;
using game::JoystickV2;

class Joystick : public HudFixture {
protected:
    Joystick() { enter_arena(); }
    JoystickV2& stick() { return *gui_as<JoystickV2>("JoystickV2"); }
    engine::Sprite& knob() {
        return *gui_as<engine::Sprite>("JoystickV2/JoystickBase/JoustickCenter");
    }
    engine::TouchScreenButton& base_button() {
        return *gui_as<engine::TouchScreenButton>("JoystickV2/JoystickBase");
    }
    Vec2 base() { return base_button().position(); }
    // Where the knob is drawn: the middle of its picture, in canvas space.
    Vec2 knob_middle() { return knob().to_global(knob().get_rect().center()); }
    Vec2 centre() { return base() + JoystickV2::kCentre; }
    // A finger lands on the middle of the base and drags to `offset` from it.
    void hold_at(Vec2 offset, int finger = 0) {
        h.touch().down(finger, centre());
        h.step();
        h.touch().move(finger, centre() + offset);
        h.step();
    }
};

void expect_near(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

TEST_F(Joystick, GivesFullSpeedTowardsTheTouchAndTurnsOnlyStraightDirections) {
    const float d = 30.0f;  // 45 degrees, within reach
    struct Case {
        const char* what;
        Vec2 offset;
        Vec2 vector;
        const char* direct;  // after the drag, starting from "Left"
        Vec2 knob;           // from the centre
    } cases[] = {
        {"on the centre", {0, 0}, {0, 0}, "Left", {0, 0}},
        {"10 px right", {10, 0}, {1.0f, 0}, "Right", {10, 0}},
        {"far right", {150, 0}, {1.0f, 0}, "Right", {55, 0}},
        {"straight up", {0, -30}, {0, -1.0f}, "Up", {0, -30}},
        {"straight down", {0, 30}, {0, 1.0f}, "Down", {0, 30}},
        {"45 degrees up-right", {d, -d}, {0.7f, -0.8f}, "Left", {d, -d}},
        {"45 degrees down-right", {d, d}, {0.7f, 0.7f}, "Left", {d, d}},
        {"mostly right", {30, 10}, {0.9f, 0.3f}, "Right", {30, 10}},
        {"mostly left, a little up", {-30, -10}, {-1.0f, -0.4f}, "Left", {-30, -10}},
    };
    for (const Case& c : cases) {
        g.direct = "Left";
        hold_at(c.offset);
        expect_near(stick().move_vector(), c.vector, c.what);
        EXPECT_EQ(g.direct, c.direct) << c.what;
        expect_near(knob_middle() - centre(), c.knob, c.what);
        EXPECT_EQ(knob().frame, 1) << c.what;
        h.step();  // the HUD has copied this tick's vector
        expect_near(g.velocity_player, c.vector, c.what);
        h.touch().up(0);
        h.step();
    }
}

TEST_F(Joystick, TheKnobSitsUnderTheFingerAndInsideTheRing) {
    ASSERT_EQ(knob_middle(), centre()) << "at rest";
    const float ring = base_button().shape_radius;
    const float knob_radius = knob().get_rect().size.x * 0.5f;
    ASSERT_GT(knob_radius, 0.0f);
    for (int step = 0; step < 16; ++step) {
        const Vec2 way = Vec2(1.0f, 0.0f).rotated(float(step) * 3.14159265f / 8.0f);
        // 80 px is past the reach yet still in the zone on every side of the stick.
        for (float reach : {0.0f, 20.0f, 54.0f, 80.0f}) {
            hold_at(way * reach);
            const Vec2 finger = centre() + way * std::min(reach, JoystickV2::kReach);
            expect_near(knob_middle(), finger, "pushed " + std::to_string(reach) + " px");
            EXPECT_LE(knob_middle().distance_to(centre()) + knob_radius, ring + 1e-3f)
                << "pushed " << reach << " px, step " << step;
            h.touch().up(0);
            h.step();
        }
    }
    EXPECT_EQ(knob_middle(), centre()) << "back at rest";
}

TEST_F(Joystick, LettingGoPutsTheKnobBackAndTheNextTickPublishesNoMove) {
    hold_at({50, 0});
    h.step();
    ASSERT_EQ(g.velocity_player, Vec2(1.0f, 0));
    h.touch().up(0);
    h.step();
    EXPECT_EQ(knob().position(), JoystickV2::kKnobRest);
    EXPECT_EQ(knob().frame, 0);
    EXPECT_EQ(g.velocity_player, Vec2());
    EXPECT_EQ(g.direct, "Right");  // the player's movement, not the joystick, turns it back
}

TEST_F(Joystick, WhileHeldAnyFingerInTheZoneSteersAndOthersDoNot) {
    hold_at({-30, 0});
    ASSERT_EQ(stick().move_vector(), Vec2(-1.0f, 0));
    struct Case {
        const char* what;
        Vec2 at;
        bool steers;
    } cases[] = {
        {"an ability button on the right half", centre_of("Right_Less/TouchScreenButton4"), false},
        {"the right half's edge", {320, 200}, false},
        {"the top 80 px of the left half", {200, 80}, false},
        {"the left half below y = 80", {250, 200}, true},
    };
    for (const Case& c : cases) {
        h.touch().down(1, c.at);
        h.step();
        if (c.steers) {
            expect_near(knob_middle(), centre() + (c.at - centre()).normalized() * 55.0f, c.what);
        } else {
            expect_near(knob_middle(), centre() + Vec2(-30, 0), c.what);
            EXPECT_EQ(stick().move_vector(), Vec2(-1.0f, 0)) << c.what;
        }
        h.touch().up(1);
        h.step();
    }
}

TEST_F(Joystick, TakesNoTouchOffItsBase) {
    h.touch().down(0, {250, 200});  // in the zone, but the base is not held
    h.step(2);
    EXPECT_EQ(stick().move_vector(), Vec2());
    EXPECT_EQ(knob().position(), JoystickV2::kKnobRest);
}

TEST_F(Joystick, WalkingWhileAnotherFingerAttacks) {
    hold_at({60, 0});
    for (int i = 0; i < 3; ++i) {
        tap("Right_Less/TextureButton3", 1);
        EXPECT_EQ(g.velocity_player, Vec2(1.0f, 0)) << "tap " << i;
        EXPECT_EQ(knob().frame, 1);
    }
    EXPECT_EQ(player->calls, std::vector<std::string>(3, "on_attack_activate"));
    EXPECT_EQ(g.direct, "Right");
}

}  // namespace
}  // namespace test
