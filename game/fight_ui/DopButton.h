#pragma once
// An ability button (`Right_Less/TouchScreenButton3` to `5`, slots 1 to 3 by
// `attack_id`). It owns the cooldowns of the current Zezid's abilities: the
// player starts them through the entries below once an ability has really
// begun. What a press fires comes with the abilities themselves.
#include <string>

#include "engine/core/NodeRef.h"
#include "engine/core/Timer.h"
#include "game/fight_ui/FightButton.h"

namespace game {

class DopButton final : public FightButton {
    ENGINE_CLASS(DopButton, FightButton)
public:
    static constexpr double kOstravelHold = 0.95;

    int64_t attack_id = 0;
    bool pressed_activate = false;

    void ready() override;

    // The cooldown of the current Zezid's slot 1, 2 or 3, started on this button.
    void first_attack_kd() { start_slot_cooldown(1); }
    void second_attack_kd() { start_slot_cooldown(2); }
    void three_attack_kd() { start_slot_cooldown(3); }
    // Zezid 6's echo seal reached the enemy: the slot-1 cooldown is cut short.
    void mundrel_m1_simvol_end();

    // Runs only while Zezid 10's charged bubble is held.
    bool bubble_ostravel_running() const;
    // The animation an entry plays for a Zezid; empty for none.
    static std::string slot_cooldown(int slot, int64_t stand_number);

protected:
    void on_press() override { pressed_activate = true; }
    void on_release() override { pressed_activate = false; }
    bool looks_pressed() const override { return pressed_activate; }

private:
    void start_slot_cooldown(int slot);

    engine::NodeRef<engine::Timer> bubble_ostravel_timer_;
};

}  // namespace game
