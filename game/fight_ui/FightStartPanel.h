#pragma once
// The offer of a fight, opened on the HUD when the player talks to an enemy in
// the town: who it is and how strong, the list of possible rewards, and the
// choice to fight (a scene change to the enemy's arena) or to step back. The
// boss's offer withdraws itself when night ends.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Control.h"
#include "game/state/SceneNames.h"

namespace game {

class FightStartPanel final : public engine::Control {
    ENGINE_CLASS(FightStartPanel, engine::Control)
public:
    std::string reward_panel_scene{scenes::kRewardPanel.path};

    void ready() override;
    void physics_process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

    void on_fight_pressed();
    void on_back_pressed();
    void on_reward_pressed();

private:
    bool closing() const;
};

}  // namespace game
