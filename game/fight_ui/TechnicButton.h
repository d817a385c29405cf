#pragma once
// The technique button (`Right_Less/DopButton`). Only the technique slot
// (`attack_id` 1) works: it stands hidden while no technique is chosen and
// fires the spin ball; the ball's shot starts its cooldown.
#include "game/fight_ui/FightButton.h"

namespace game {

class TechnicButton final : public FightButton {
    ENGINE_CLASS(TechnicButton, FightButton)
public:
    static constexpr const char* kSpinCooldown = "KD_Ball_SPIN";

    int64_t attack_id = 0;

    // Called back when the spin ball has been fired.
    void technic_attack_kd();

protected:
    void on_press() override;
    void tick(General& g) override;
};

}  // namespace game
