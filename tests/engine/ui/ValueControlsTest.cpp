// The controls that hold a value: what a touch raises and what code raises.
#include <SDL_keyboard.h>

#include "engine/ui/CheckBox.h"
#include "engine/ui/HSlider.h"
#include "engine/ui/LineEdit.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::InputEvent;
using engine::Rect2;
using engine::Vec2;

class ValueControls : public UiFixture {};

TEST_F(ValueControls, ACheckBoxSetFromCodeRaisesNothingATouchRaisesToggled) {
    auto* box = add<engine::CheckBox>(scene, "Box", Rect2(100, 100, 120, 24));
    watch(box);
    box->toggled.connect(box, [this](const engine::VariantList& a) {
        log.push_back(std::string("toggled ") + (a[0].truthy() ? "on" : "off"));
    });
    box->set_pressed(true);
    ASSERT_TRUE(box->set("pressed", false));
    ASSERT_TRUE(box->set("pressed", true));
    EXPECT_TRUE(box->is_pressed());
    EXPECT_EQ(take(), Lines{});
    tap({110, 110});
    EXPECT_FALSE(box->is_pressed());
    EXPECT_EQ(take(), (Lines{"Box down", "toggled off", "Box pressed", "Box up"}));
    tap({110, 110});
    EXPECT_TRUE(box->is_pressed());
    // A lift outside the box is no tap on it.
    down({110, 110});
    up({400, 300});
    EXPECT_TRUE(box->is_pressed());
}

TEST_F(ValueControls, ASliderRaisesValueChangedForCodeAndForDrags) {
    // 112 px wide with a 12 px grabber: 100 px of travel for 0 to 10.
    auto* slider = add<engine::HSlider>(scene, "Slider", Rect2(100, 100, 112, 20));
    slider->set_max_value(10);
    std::vector<double> seen;
    slider->value_changed.connect(
        slider, [&seen](const engine::VariantList& a) { seen.push_back(a[0].as_real()); });
    slider->set_value(3);
    slider->set_value(3.4);  // snaps back onto 3: no change
    slider->set_value(-5);   // clamped to the low end
    slider->set_max_value(10);
    EXPECT_EQ(seen, (std::vector<double>{3, 0}));
    seen.clear();
    down({156, 110});  // the middle
    move({400, 110});  // past the end, the end holds
    move({400, 300});
    up({126, 300});  // two tenths in
    EXPECT_EQ(seen, (std::vector<double>{5, 10, 2}));
    EXPECT_FALSE(slider->is_dragging());
    slider->set_max_value(1);  // a new bound pulls the value in, and says so
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(seen.back(), 1);
}

TEST_F(ValueControls, ALineEditCapsTypedTextByCodePointAndTakesFocusByTouch) {
    auto* field = add<engine::LineEdit>(scene, "Field", Rect2(100, 100, 200, 30));
    field->max_length = 5;
    Lines changes, entered;
    field->text_changed.connect(
        field, [&changes](const engine::VariantList& a) { changes.push_back(a[0].as_string()); });
    field->text_entered.connect(
        field, [&entered](const engine::VariantList& a) { entered.push_back(a[0].as_string()); });
    push(InputEvent::Kind::Text, "мимо");  // no focus: not for this field
    EXPECT_EQ(field->text(), "");
    tap({150, 110});
    EXPECT_TRUE(field->has_focus());
    EXPECT_TRUE(SDL_IsTextInputActive());

    struct Step {
        InputEvent::Kind kind;
        const char* typed;
        const char* text_after;
    };
    const Step steps[] = {
        {InputEvent::Kind::Text, "Привет", "Приве"},  // cut at five letters, not ten bytes
        {InputEvent::Kind::Text, "!", "Приве"},       // full: refused, nothing raised
        {InputEvent::Kind::TextBackspace, "", "Прив"}, {InputEvent::Kind::Text, "ёжик", "Привё"},
        {InputEvent::Kind::TextBackspace, "", "Прив"}, {InputEvent::Kind::TextBackspace, "", "При"},
    };
    for (const Step& s : steps) {
        push(s.kind, s.typed);
        EXPECT_EQ(field->text(), s.text_after) << s.typed;
    }
    EXPECT_EQ(changes, (Lines{"Приве", "Прив", "Привё", "Прив", "При"}));

    push(InputEvent::Kind::TextSubmit);
    EXPECT_EQ(entered, (Lines{"При"}));
    EXPECT_FALSE(field->has_focus());
    EXPECT_FALSE(SDL_IsTextInputActive());

    // A touch anywhere else takes the focus away; code sets the text quietly, capped.
    tap({150, 110});
    tap({500, 300});
    EXPECT_FALSE(field->has_focus());
    EXPECT_FALSE(SDL_IsTextInputActive());
    field->set_text("Здравствуй");
    EXPECT_EQ(field->text(), "Здрав");
    EXPECT_EQ(changes.size(), 5u);
}

}  // namespace
}  // namespace test
