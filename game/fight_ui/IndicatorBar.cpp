/*
 * Copies a maximum and a value into the bar on each tick, with `shows` choosing the source.
 */
#include "game/fight_ui/IndicatorBar.h"

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(IndicatorBar) {
    cls.property("shows", &IndicatorBar::shows);
}

void IndicatorBar::physics_process(double) {
    const General* g = general_.of(*this);
    if (!g) return;
    if (shows == "heart_points" && g->is_saves_load) {
        set_max_value(g->hp_max);
        set_value(g->heart_points);
    } else if (shows == "expirience_points") {
        set_max_value(kPointsPerLevel);
        // The points go in as they are; finished levels are not subtracted here.
        set_value(double(g->expirience_points));
    }
}

void IndicatorBar::validate(std::vector<std::string>& errors) const {
    ProgressBar::validate(errors);
    // Any other name would leave the bar unmoved without a message, so it is reported here.
    if (shows != "heart_points" && shows != "expirience_points")
        errors.push_back(path() + ": no bar shows \"" + shows + "\"");
}

}  // namespace game
