/*
 * Looks `shows` up in a constant table whose rows pair a name with functions that read a number,
 * turn it into text and, for some, decide visibility. Each tick reads the number but formats it
 * only when something differs from what was last written. A new indicator therefore needs just a
 * new row.
 */
#include "game/fight_ui/IndicatorLabel.h"

#include "engine/core/SceneTree.h"
#include "engine/render/DisplayService.h"
#include "game/fight_ui/IndicatorText.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(IndicatorLabel) {
    cls.property("shows", &IndicatorLabel::shows);
}

namespace {
struct Indicator {
    // A view: told apart from `shows` by length first, on every tick of every label.
    std::string_view shows;
    // Read every tick; written out as text only when it changes.
    double (*value)(const General& g, engine::SceneTree& tree);
    // These are plain function pointers, so the lambdas in the table must not capture anything.
    std::string (*text)(double value);
    bool (*shown)(const General& g);  // null: always
};

constexpr Indicator kIndicators[] = {
    {"heart_points", [](const General& g, engine::SceneTree&) { return g.heart_points; },
     [](double v) { return number_text(v) + "hp"; }, nullptr},
    {"enemy_health", [](const General& g, engine::SceneTree&) { return g.enemy_health; },
     [](double v) { return number_text(v) + "hp"; }, nullptr},
    {"expirience_points",
     [](const General& g, engine::SceneTree&) { return double(g.expirience_points); },
     [](double v) { return std::to_string(int64_t(v)); }, nullptr},
    {"level_points", [](const General& g, engine::SceneTree&) { return double(g.level_points); },
     [](double v) { return "lvl " + std::to_string(int64_t(v)); }, nullptr},
    {"money", [](const General& g, engine::SceneTree&) { return double(g.money); },
     [](double v) { return money_text(int64_t(v)); }, nullptr},
    {"fps",
     [](const General&, engine::SceneTree& tree) {
         return double(tree.service<engine::DisplayService>().frames_per_second());
     },
     [](double v) { return "FPS: " + std::to_string(int(v)); },
     [](const General& g) { return g.fps_show_enabled; }},
};

const Indicator* find_indicator(const std::string& shows) {
    for (const Indicator& i : kIndicators)
        if (shows == i.shows) return &i;
    // On null the tick leaves the label as it is, and validate() reports the name.
    return nullptr;
}
}  // namespace

void IndicatorLabel::physics_process(double) {
    const Indicator* indicator = find_indicator(shows);
    const General* g = general_.of(*this);
    if (!indicator || !g) return;
    // Done before the early return below, so switching the frame-rate setting takes effect even
    // when the number has not changed.
    set_visible(!indicator->shown || indicator->shown(*g));
    const double value = indicator->value(*g, *tree());
    // The label's own text is compared too, so a text set from elsewhere is replaced on the next
    // tick. At first written_for_ is empty and matches no row's name, so even a starting value of
    // 0 is written out.
    if (value == written_value_ && shows == written_for_ && text() == written_text_) return;
    written_text_ = indicator->text(value);
    written_value_ = value;
    written_for_ = shows;
    set_text(written_text_);
}

void IndicatorLabel::validate(std::vector<std::string>& errors) const {
    Label::validate(errors);
    if (!find_indicator(shows)) errors.push_back(path() + ": no indicator shows \"" + shows + "\"");
}

}  // namespace game
