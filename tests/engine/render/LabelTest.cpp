/*
 * Puts a single label in a scene tree, draws it through a renderer that records its calls, and
 * compares the recorded text, places and colours with what the label's settings should give. Each
 * test changes the label directly and then draws again or asks for its layout, so the two views of
 * the same text are held against each other. The first test covers counting and cutting by code
 * points, the second wrapping and alignment, the third the outline.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Label.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Utf8.h"

namespace test {
namespace {

using engine::Label;

// The tree owns the label and this pointer only borrows it. The tree has to be declared first,
// because the label's initialiser already uses it.
struct LabelScene {
    engine::SceneTree tree;
    Label* label = static_cast<Label*>(tree.set_current_scene(std::make_unique<Label>()));
    engine::NullRenderer out;

    // Clearing the recorder first makes the result the text of one draw only. The calls stay in
    // out afterwards, so a test can also read their places and colours.
    std::vector<std::string> lines() {
        out.clear();
        engine::CanvasDrawer().draw(tree, out);
        std::vector<std::string> texts;
        for (const auto& c : out.calls()) texts.push_back(c.path);
        return texts;
    }
};

TEST(LabelText, VisibleCharactersCountCodePointsOfCyrillic) {
    LabelScene s;
    s.label->set_text("Привет, мир");
    // Nine Cyrillic letters, a comma and a space make 11 code points, while in UTF-8 they take 20
    // bytes. Counting bytes would fail here.
    EXPECT_EQ(s.label->get_total_character_count(), 11);
    EXPECT_EQ(engine::utf8::prefix("Привет, мир", 6), "Привет");

    struct Case {
        int visible;
        const char* shown;
        float percent;
    };
    // Minus one means no limit and reads back as a fraction of 1, just as the full count of 11
    // does.
    const Case cases[] = {{-1, "Привет, мир", 1.0f},
                          {0, "", 0.0f},
                          {6, "Привет", 6.0f / 11.0f},
                          {11, "Привет, мир", 1.0f}};
    for (const Case& c : cases) {
        s.label->set_visible_characters(c.visible);
        // With nothing visible no call is recorded at all, so the expected list is empty and does
        // not hold one empty string.
        EXPECT_EQ(s.lines(),
                  c.visible == 0 ? std::vector<std::string>{} : std::vector<std::string>{c.shown})
            << c.visible;
        EXPECT_FLOAT_EQ(s.label->percent_visible(), c.percent) << c.visible;
    }
    s.label->set_percent_visible(0.5f);
    // Half of 11 is 5.5, which is cut down to 5 whole characters.
    EXPECT_EQ(s.label->visible_characters(), 5);
    EXPECT_EQ(s.lines(), std::vector<std::string>{"Приве"});
    // A new text keeps the fraction, as a typewriter effect restarts on it.
    s.label->set_text("Да");
    // The kept fraction of 0.5 applied to two code points gives 1.
    EXPECT_EQ(s.label->visible_characters(), 1);
    s.label->set_percent_visible(1.0f);
    // The full fraction is kept as -1, no limit, and not as the count 2.
    EXPECT_EQ(s.label->visible_characters(), -1);
}

TEST(LabelText, WrapsAtSpacesAlignsAndCutsAcrossLines) {
    LabelScene s;
    const float word = engine::FontLibrary::measure("слово", 16).x;
    // Two and a half words of width hold two words and the space between them, but never three
    // words.
    s.label->size = {word * 2.5f, 100.0f};
    s.label->autowrap = true;
    s.label->set_text("слово слово слово\nконец");
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"слово слово", "слово", "конец"}));
    const auto& layout = s.label->layout();
    ASSERT_EQ(layout.lines.size(), 3u);
    // The first line takes code points 0 to 10, the space at the wrap is 11, the second line takes
    // 12 to 16 and the line break is 17.
    EXPECT_EQ(layout.lines[2].first, 18u);  // the code point after the line break
    EXPECT_LT(layout.lines[0].position.y, layout.lines[1].position.y);

    // Cut after "слово слово с": the third line has not begun.
    s.label->set_visible_characters(13);
    // The space dropped at the wrap still uses up one visible character: 11 for the first line, 1
    // for the space, 1 for the letter.
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"слово слово", "с"}));
    s.label->set_visible_characters(-1);

    struct Case {
        engine::HAlign align;
        engine::VAlign valign;
        float x;  // of the short line
        float y;  // of the first line
    };
    // The second line holds one word and so leaves more room than the first. The expected places
    // are rounded down, so aligned text starts on whole pixels.
    const float spare_x = s.label->size.x - layout.lines[1].width;
    const float spare_y = 100.0f - layout.size.y;
    const Case cases[] = {
        {engine::HAlign::Left, engine::VAlign::Top, 0.0f, 0.0f},
        {engine::HAlign::Center, engine::VAlign::Center, std::floor(spare_x / 2),
         std::floor(spare_y / 2)},
        {engine::HAlign::Right, engine::VAlign::Bottom, std::floor(spare_x), std::floor(spare_y)},
    };
    for (const Case& c : cases) {
        s.label->align = c.align;
        s.label->valign = c.valign;
        const auto& l = s.label->layout();
        EXPECT_FLOAT_EQ(l.lines[1].position.x, c.x) << int(c.align);
        EXPECT_FLOAT_EQ(l.lines[0].position.y, c.y) << int(c.valign);
    }
}

TEST(LabelText, AnOutlineRingsEachShownLineUnderItsText) {
    LabelScene s;
    s.label->set_text("ab\nc");
    s.label->font_color = {1, 1, 0.5f, 1};
    s.label->outline_size = 1;
    s.label->outline_color = {0.1f, 0, 0, 1};
    s.label->modulate = {1, 1, 1, 0.5f};
    s.lines();
    const auto& calls = s.out.calls();
    ASSERT_EQ(calls.size(), 18u) << "eight around and one on top, for each line";
    const auto& layout = s.label->layout();
    for (size_t line = 0; line < 2; ++line) {
        const engine::Vec2 at = layout.lines[line].position;
        std::vector<engine::Vec2> around;
        for (size_t i = 0; i < 8; ++i) {
            const auto& c = calls[line * 9 + i];
            EXPECT_EQ(c.path, layout.lines[line].text);
            // The label's modulate scales the outline as well as the text: alpha 1 times 0.5 gives
            // 0.5.
            EXPECT_EQ(c.color, engine::Color(0.1f, 0, 0, 0.5f));
            around.push_back(c.dst.position - at);
        }
        // All nine offsets are tried, and only the middle one may be absent. With eight calls and
        // eight offsets to find, each occurs exactly once, in whatever order.
        for (float dy : {-1.0f, 0.0f, 1.0f}) {
            for (float dx : {-1.0f, 0.0f, 1.0f}) {
                const bool ringed =
                    std::find(around.begin(), around.end(), engine::Vec2(dx, dy)) != around.end();
                EXPECT_EQ(ringed, dx != 0 || dy != 0) << dx << "," << dy;
            }
        }
        const auto& top = calls[line * 9 + 8];
        EXPECT_EQ(top.dst.position, at);
        EXPECT_EQ(top.color, engine::Color(1, 1, 0.5f, 0.5f));
    }
    s.label->set_visible_characters(1);
    // One visible character leaves the second line without text, so neither its outline nor its
    // text is drawn and nine calls remain.
    EXPECT_EQ(s.lines(), std::vector<std::string>(9, "a")) << "the outline follows the cut";
}

}  // namespace
}  // namespace test
