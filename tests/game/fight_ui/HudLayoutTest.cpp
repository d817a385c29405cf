// The HUD laid out on the 640 x 360 canvas: nothing a finger works overlaps
// anything else, the desktop keys land on real buttons, and a frame of each
// HUD is written out to be looked at.
#include <set>

#include <SDL_keyboard.h>

#include "engine/input/KeyMap.h"
#include "engine/input/TouchScreenButton.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BaseButton.h"
#include "game/fight_ui/JoystickV2.h"
#include "game/fight_ui/Nailicon.h"
#include "game/fight_ui/UserInterface.h"
#include "tests/game/fight_ui/HudFixture.h"

namespace test {
namespace {

using engine::Rect2;
using engine::Vec2;

// One measured item: the node's path, for messages and lookups, and its bounding box in canvas
// coordinates.
struct Placed {
    std::string path;
    Rect2 box;
};

// A circle is measured by the square around it, so the box is a little larger than the touch area
// at the corners. With radius 20 and centre (100, 50), half is (20, 20) and the box starts at (80,
// 30) with size 40 x 40.
Rect2 box_of(const engine::TouchScreenButton& b) {
    const Vec2 c = b.to_global(b.shape_center);
    const Vec2 half =
        b.shape == "circle" ? Vec2(b.shape_radius, b.shape_radius) : b.shape_size * 0.5f;
    return {c - half, half * 2.0f};
}

// Every button a finger can work, and every indicator block, as it stands on the canvas.
std::vector<Placed> layout(engine::Node& gui) {
    // These blocks are measured whole, by the name of their Control. Nails are not under a listed
    // name, so each one gets a box of its own.
    static const std::set<std::string> kBlocks{"HudBar", "Money", "EnemyHealth", "FPS"};
    std::vector<Placed> out;
    std::vector<engine::Node*> stack{&gui};
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        // Children go on the stack before the node itself is classified, so buttons nested under
        // other buttons are still visited. The block branch below relies on this order.
        for (size_t i = 0; i < n->child_count(); ++i) stack.push_back(n->child(i));
        // Touch buttons are listed whether shown or hidden, unlike the BaseButton branch, which
        // asks for visibility. A caller that needs only shown ones must filter them itself.
        if (auto* t = dynamic_cast<engine::TouchScreenButton*>(n)) {
            out.push_back({t->path(), box_of(*t)});
        } else if (auto* b = dynamic_cast<engine::BaseButton*>(n); b && b->is_visible_in_tree()) {
            out.push_back({b->path(), b->global_rect()});
        } else if (auto* c = dynamic_cast<engine::Control*>(n); c && kBlocks.count(c->name())) {
            out.push_back({c->path(), c->global_rect()});
            // The block's children were pushed last, so they are the top entries and cutting the
            // stack by their number removes exactly them. With 4 entries waiting and a block of 3
            // children, the stack grows to 7 and is cut back to 4. Pushing anything else in
            // between would drop the wrong nodes.
            stack.resize(stack.size() - c->child_count());  // its parts belong to it
        } else if (auto* nail = dynamic_cast<game::Nailicon*>(n)) {
            const Rect2 r = nail->get_rect();
            out.push_back({nail->path(), {nail->to_global(r.position), r.size}});
        }
    }
    return out;
}

class HudLayout : public HudFixture {
protected:
    // The busiest moment of the town: tree and equip buttons both out.
    void show_everything() {
        // These fields live in General, not in the HUD, so they stay set when a test enters the
        // next HUD in its loop.
        g.techic_number = 1;
        g.item_in_arm = "7";
        g.tree_mini_game_collision = true;
        g.quests.push_back(engine::Dict{{"ID", 2.1}});
        g.fps_show_enabled = true;
        g.stand_index = "GarrowinAct1";
        // The HUD picks the fields up as it ticks, so boxes measured before this step would show
        // the earlier state.
        h.step(2);
    }
};

TEST_F(HudLayout, NothingOverlapsAndEverythingIsOnTheCanvas) {
    const Rect2 canvas(0, 0, engine::Renderer::kCanvasWidth, engine::Renderer::kCanvasHeight);
    for (const char* hud : {kArenaHud, kTownHud, kTrainingHud}) {
        enter("TulvarMap", hud);
        show_everything();
        // Shows that the fields set above reached the HUD. Without this, the overlap check could
        // pass on a layout that lacks the tree button.
        ASSERT_TRUE(gui_as<engine::CanvasItem>("Right_Less/MiniGameTreeButton")->visible());
        const auto placed = layout(gui());
        // Keeps the loops below from passing on an empty or nearly empty list.
        EXPECT_GT(placed.size(), 30u) << hud;
        for (size_t i = 0; i < placed.size(); ++i) {
            const Rect2& a = placed[i].box;
            // A box equals its intersection with the canvas only if it lies wholly inside. One
            // starting at x = 620 and 30 wide would be cut to 20 at the 640 edge and so differ.
            EXPECT_EQ(a.intersection(canvas), a) << placed[i].path << " leaves the canvas";
            // Starting at i + 1 compares each pair once and never a box with itself.
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(a.intersects(placed[j].box))
                    << placed[i].path << " overlaps " << placed[j].path;
        }
    }
}

TEST_F(HudLayout, NoButtonButTheJoysticksOwnLiesInTheJoysticksZone) {
    for (const char* hud : {kArenaHud, kTownHud}) {
        enter("TulvarMap", hud);
        for (const Placed& p : layout(gui())) {
            if (p.path.find("JoystickBase") != std::string::npos) continue;
            if (p.path.find("Button") == std::string::npos &&
                p.path.find("Right_Less") == std::string::npos)
                continue;
            // A box reaches into the zone only if it starts left of the zone's right edge and also
            // ends below its top edge. One alone is harmless: a button in the top left corner
            // passes because it ends above kZoneTop.
            const bool left = p.box.position.x < game::JoystickV2::kZoneRight;
            const bool low = p.box.end().y > game::JoystickV2::kZoneTop;
            EXPECT_FALSE(left && low) << p.path << " would steer the joystick while it is held";
        }
    }
}

TEST_F(HudLayout, TheDesktopKeysTouchRealButtons) {
    const engine::KeyMap keys = engine::KeyMap::load_default();
    // With no keys loaded, the loops below would check nothing and the test would pass.
    ASSERT_FALSE(keys.buttons.empty());
    // Filled across both HUDs and judged after the loop, so a key passes if it lands on a shown
    // button in at least one of them.
    std::set<std::string> touching;  // the keys that land on a shown button
    g.techic_number = 1;
    g.stand_number = 1;  // a Zezid with all three abilities shows every ability button
    for (const char* hud : {kArenaHud, kTownHud}) {
        enter("TulvarMap", hud);
        h.step();
        for (const auto& key : keys.buttons)
            for (const Placed& p : layout(gui())) {
                // The layout also holds indicator blocks, nails and hidden touch buttons, so the
                // type and the visibility are checked here before the key's point is tried.
                auto* b = h.node_as<engine::TouchScreenButton>(p.path);
                if (b && b->is_visible_in_tree() && b->contains(key.point))
                    touching.insert(SDL_GetScancodeName(key.key));
            }
        // The keys steer by touching the joystick, so their anchor has to be the exact centre of
        // the base, and the anchor moved by the full reach in each direction has to stay in the
        // zone.
        auto* base = gui_as<engine::TouchScreenButton>("JoystickV2/JoystickBase");
        EXPECT_EQ(keys.joystick_anchor, base->to_global(game::JoystickV2::kCentre)) << hud;
        for (const auto& d : keys.directions)
            EXPECT_TRUE(game::JoystickV2::in_zone(keys.joystick_anchor +
                                                  d.direction * keys.joystick_reach));
    }
    for (const auto& key : keys.buttons)
        EXPECT_TRUE(touching.count(SDL_GetScancodeName(key.key)))
            << SDL_GetScancodeName(key.key) << " touches no button";
}

TEST_F(HudLayout, AFrameOfEachHudToLookAt) {
    struct Case {
        const char* hud;
        const char* file;
    } cases[] = {{kArenaHud, "hud_arena.png"},
                 {kTownHud, "hud_town.png"},
                 {kTrainingHud, "hud_training.png"}};
    for (const Case& c : cases) {
        enter("TulvarMap", c.hud);
        show_everything();
        g.enemy_current_status = {5, 3};
        Screenshot shot = h.screenshot();
        ASSERT_TRUE(shot.ok());
        EXPECT_TRUE(shot.save(::testing::TempDir() + c.file)) << c.file;
        // The attack button's face is drawn where its touch area is.
        const Vec2 attack = centre_of("Right_Less/TextureButton3");
        // Samples the picture at the centre of the touch area; a face drawn elsewhere would leave
        // the background's colour here.
        EXPECT_GT(shot.pixel(int(attack.x), int(attack.y)).r, 0.6f) << c.hud;
    }
}

}  // namespace
}  // namespace test
