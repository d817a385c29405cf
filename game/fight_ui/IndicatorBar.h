#pragma once
// A bar indicator of the HUD: the player's health ("heart_points", out of
// `hp_max`, moved only once a save file has been loaded) or experience
// ("expirience_points", ten to a level), as `shows` names it.
#include <string>

#include "engine/ui/ProgressBar.h"
#include "game/state/GeneralRef.h"

namespace game {

class IndicatorBar final : public engine::ProgressBar {
    ENGINE_CLASS(IndicatorBar, engine::ProgressBar)
public:
    static constexpr double kPointsPerLevel = 10.0;

    IndicatorBar() { set_step(0.0); }

    std::string shows;

    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    GeneralRef general_;
};

}  // namespace game
