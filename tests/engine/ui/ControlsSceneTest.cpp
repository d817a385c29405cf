// The controls as a scene file puts them on the screen, drawn and touched.
#include <gtest/gtest.h>

#include "engine/scene/SceneLibrary.h"
#include "engine/ui/UiStyle.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TestTextures.h"

namespace test {
namespace {

using engine::Color;
namespace style = engine::ui_style;

// The normal and pressed textures get different colours, so a probe cannot mistake one look for
// the other.
const Color kBackdrop{0, 0, 0.3f, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kRed{1, 0, 0, 1},
    kBlue{0, 0, 1, 1};

TEST(ControlsScene, DrawsEachControlAndItsHeldLook) {
    use_test_assets();
    // A scene file with faults ends the test here with its messages, instead of failing later as a
    // row of wrong pixels.
    ASSERT_EQ(engine::SceneLibrary::validate("Test/Ui/Controls"), std::vector<std::string>{});
    TestTextures textures;
    // The textures are written before the scene is instantiated, so the files exist by the time
    // its controls may ask for them.
    textures.write_solid("Textures/Test/UiBuy.png", 60, 30, kGreen);
    textures.write_solid("Textures/Test/UiBuyPressed.png", 60, 30, kYellow);
    textures.write_solid("Textures/Test/UiAttack.png", 40, 40, kRed);
    textures.write_solid("Textures/Test/UiAttackPressed.png", 40, 40, kBlue);
    GameHarness h({.boot = false});
    h.tree().set_current_scene(engine::SceneLibrary::instantiate("Test/Ui/Controls"));
    h.step();

    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    };
    // A small tolerance is needed because an 8-bit channel cannot hold every value: 0.3 would be
    // 76.5 of 255. A failed probe does not stop the others, so one run reports them all.
    auto check = [](const Screenshot& shot, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            const Color got = shot.pixel(p.x, p.y);
            EXPECT_TRUE(near(got, p.expected, 0.03f))
                << p.what << ": " << got.r << " " << got.g << " " << got.b;
        }
    };
    // The two progress probes share a row and stand 20 px apart, so the edge of the fill must fall
    // between x 180 and x 200. The two list probes share a column, one on an entry and one below
    // the box where the backdrop must show.
    check(h.screenshot(), {
                              {"button face", 45, 45, style::kFace},
                              {"disabled face", 185, 45, style::kFaceDisabled},
                              {"progress filled at 70%", 180, 173, style::kAccent},
                              {"progress empty at 80%", 200, 173, style::kTrack},
                              {"texture button", 45, 245, kGreen},
                              {"list entry", 365, 25, style::kFace},
                              {"list clipped below its box", 365, 225, kBackdrop},
                              {"touch screen button", 580, 300, kRed},
                          });

    // Held by three fingers at once: each shows its pressed look.
    h.touch().down(0, {45, 45});
    h.touch().down(1, {45, 245});
    h.touch().down(2, {580, 300});
    // One step follows the three touch-downs, and no finger lifts before the picture is taken, so
    // the pressed looks must be on screen together.
    h.step();
    // The same points as in the first picture, so a changed colour can come from nothing but the
    // touch.
    check(h.screenshot(), {
                              {"held button", 45, 45, style::kFacePressed},
                              {"held texture button", 45, 245, kYellow},
                              {"held touch screen button", 580, 300, kBlue},
                          });
}

}  // namespace
}  // namespace test
