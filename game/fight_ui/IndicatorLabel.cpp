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
struct Reading {
    std::string text;
    bool shown = true;
};

struct Indicator {
    const char* shows;
    Reading (*read)(const General& g, engine::SceneTree& tree);
};

constexpr Indicator kIndicators[] = {
    {"heart_points",
     [](const General& g, engine::SceneTree&) -> Reading {
         return {number_text(g.heart_points) + "hp"};
     }},
    {"enemy_health",
     [](const General& g, engine::SceneTree&) -> Reading {
         return {number_text(g.enemy_health) + "hp"};
     }},
    {"expirience_points",
     [](const General& g, engine::SceneTree&) -> Reading {
         return {std::to_string(g.expirience_points)};
     }},
    {"level_points",
     [](const General& g, engine::SceneTree&) -> Reading {
         return {"lvl " + std::to_string(g.level_points)};
     }},
    {"money",
     [](const General& g, engine::SceneTree&) -> Reading { return {money_text(g.money)}; }},
    {"fps",
     [](const General& g, engine::SceneTree& tree) -> Reading {
         const int fps = tree.service<engine::DisplayService>().frames_per_second();
         return {"FPS: " + std::to_string(fps), g.fps_show_enabled};
     }},
};

const Indicator* find_indicator(const std::string& shows) {
    for (const Indicator& i : kIndicators)
        if (shows == i.shows) return &i;
    return nullptr;
}
}  // namespace

void IndicatorLabel::physics_process(double) {
    const Indicator* indicator = find_indicator(shows);
    const General* g = General::find(*tree());
    if (!indicator || !g) return;
    Reading reading = indicator->read(*g, *tree());
    set_visible(reading.shown);
    set_text(std::move(reading.text));
}

void IndicatorLabel::validate(std::vector<std::string>& errors) const {
    Label::validate(errors);
    if (!find_indicator(shows)) errors.push_back(path() + ": no indicator shows \"" + shows + "\"");
}

}  // namespace game
