#pragma once
// The list of the rewards an offered fight may give, one row per entry of the
// offer's FULL_REWARD; at most one is open (General's reward_panel_activate).
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Control.h"
#include "game/state/SceneNames.h"

namespace game {

class RewardPanel final : public engine::Control {
    ENGINE_CLASS(RewardPanel, engine::Control)
public:
    std::string row_scene{scenes::kRewardPanelButton.path};

    void ready() override;
    void exit_tree() override;
    void validate(std::vector<std::string>& errors) const override;

    void on_close_pressed();

private:
    bool closing_ = false;
};

}  // namespace game
