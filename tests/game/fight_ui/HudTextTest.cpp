// The HUD's texts stand over the world: each must read against any ground
// behind it and be large enough for a phone held at arm's length (the
// landscape canvas is about as tall as the phone is in density-independent
// pixels, so a canvas pixel is about one of them).
#include "engine/render/ColorRect.h"
#include "engine/render/Label.h"
#include "tests/game/fight_ui/HudFixture.h"
#include "tests/support/Contrast.h"

namespace test {
namespace {

using engine::Color;
using engine::Label;

constexpr int kSmallestText = 14;
constexpr float kLegible = 4.5f;

class HudText : public HudFixture {
protected:
    void enter_with_everything(const char* hud) {
        enter("TulvarMap", hud);
        g.fps_show_enabled = true;
        g.expirience_points = 12345;
        h.step(2);
    }
    std::vector<const Label*> shown_labels() {
        std::vector<const Label*> out;
        std::vector<engine::Node*> stack{&gui()};
        while (!stack.empty()) {
            engine::Node* n = stack.back();
            stack.pop_back();
            for (size_t i = 0; i < n->child_count(); ++i) stack.push_back(n->child(i));
            if (auto* l = dynamic_cast<const Label*>(n); l && l->is_visible_in_tree())
                out.push_back(l);
        }
        return out;
    }
};

TEST(Contrast, MatchesKnownRatios) {
    EXPECT_NEAR(contrast_ratio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 0.01f);
    EXPECT_NEAR(contrast_ratio({1, 1, 1, 1}, {1, 1, 1, 1}), 1.0f, 0.001f);
    EXPECT_NEAR(contrast_ratio({1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}), 3.98f, 0.02f);
}

TEST_F(HudText, EveryLabelIsOutlinedInAContrastingColourAndLargeEnough) {
    for (const char* hud : {kArenaHud, kTownHud, kTrainingHud}) {
        enter_with_everything(hud);
        const auto labels = shown_labels();
        EXPECT_GE(labels.size(), 2u) << hud;
        for (const Label* l : labels) {
            SCOPED_TRACE(l->path());
            EXPECT_GE(l->outline_size, 1);
            EXPECT_GE(contrast_ratio(l->font_color, l->outline_color), kLegible);
            EXPECT_GE(l->font_size, kSmallestText);
            const engine::TextLayout& layout = l->layout();
            ASSERT_FALSE(layout.lines.empty());
            for (const auto& line : layout.lines) EXPECT_LE(line.width, l->size.x) << line.text;
        }
    }
}

// Drawn over grounds that white text alone loses on, every pixel of a
// label's text (as it shows over black) has, within 2 px, a pixel that
// stands 4.5 : 1 apart from it.
TEST_F(HudText, EachTextPixelHasAContrastingNeighbourOverAnyGround) {
    const std::pair<const char*, Color> grounds[] = {{"black", {0, 0, 0, 1}},
                                                     {"white", {1, 1, 1, 1}},
                                                     {"grass", {0.31f, 0.55f, 0.34f, 1}},
                                                     {"sand", {0.9f, 0.8f, 0.5f, 1}}};
    enter_with_everything(kArenaHud);
    auto* ground = h.tree().current_scene()->make_child<engine::ColorRect>();
    ground->size = {640, 360};
    std::vector<std::pair<const Label*, std::vector<std::pair<int, int>>>> texts;
    for (const auto& [name, colour] : grounds) {
        ground->color = colour;
        Screenshot shot = h.screenshot();
        ASSERT_TRUE(shot.ok());
        shot.save(::testing::TempDir() + "hud_text_" + name + ".png");
        if (texts.empty()) {  // the first ground is black: the text's own pixels show
            for (const Label* l : shown_labels()) {
                const engine::Rect2 box = l->global_rect();
                std::vector<std::pair<int, int>> at;
                for (int y = int(box.position.y); y < int(box.end().y); ++y)
                    for (int x = int(box.position.x); x < int(box.end().x); ++x)
                        if (near(shot.pixel(x, y), l->font_color, 0.06f)) at.emplace_back(x, y);
                EXPECT_GE(at.size(), 10u) << l->path();
                texts.emplace_back(l, std::move(at));
            }
            EXPECT_GE(texts.size(), 6u);
        }
        for (const auto& [label, at] : texts) {
            int lost = 0;
            for (auto [x, y] : at) {
                const Color p = shot.pixel(x, y);
                bool apart = false;
                for (int dy = -2; dy <= 2 && !apart; ++dy)
                    for (int dx = -2; dx <= 2 && !apart; ++dx)
                        apart = contrast_ratio(p, shot.pixel(x + dx, y + dy)) >= kLegible;
                lost += !apart;
            }
            EXPECT_EQ(lost, 0) << name << " " << label->path() << ": of " << at.size();
        }
    }
}

}  // namespace
}  // namespace test
