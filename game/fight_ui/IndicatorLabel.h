#pragma once
// A text indicator of the HUD: every tick it shows one value of General as
// `shows` names it ("heart_points", "enemy_health", "expirience_points",
// "level_points", "money" or "fps"). The frame-rate counter shows only while
// the setting asks for it. Indicators stand over the world, whatever its
// colour, so each is ringed by a 1 px dark outline. The value is written out
// again only when it, `shows` or the label's text changed since.
#include <string>

#include "engine/render/Label.h"
#include "game/state/GeneralRef.h"

namespace game {

class IndicatorLabel final : public engine::Label {
    ENGINE_CLASS(IndicatorLabel, engine::Label)
public:
    IndicatorLabel() { outline_size = 1; }

    std::string shows;

    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    GeneralRef general_;
    // What the last written text was made from.
    std::string written_for_;
    double written_value_ = 0;
    std::string written_text_;
};

}  // namespace game
