#pragma once
// An ability button (`Right_Less/TouchScreenButton3` to `5`, slots 1 to 3 by
// `attack_id`). It has no fixed meaning: a press fires the row of the
// dispatch table (game/player/abilities/AbilityTable.h) for the current Zezid
// and its own slot, once the common gates and the row's own pass. It owns the
// cooldowns (named animations on its animation player; ready while none
// plays), the charges of the knife and the balls, the barrage's end, the
// press-and-hold of the charged bubble and the timed ends of the time powers.
//   DopButton.cpp       upkeep, entries, release and the bubble hold
//   DopButtonPress.cpp  the gates and the steps of a press, the timed ends
#include <string>
#include <string_view>

#include "engine/core/NodeRef.h"
#include "engine/core/Task.h"
#include "engine/core/Timer.h"
#include "game/fight_ui/FightButton.h"

namespace game {

class Enemy;
struct AbilityRow;
struct AbilityStep;

class DopButton final : public FightButton {
    ENGINE_CLASS(DopButton, FightButton)
public:
    static constexpr double kOstravelHold = 0.95;
    static constexpr int64_t kCharges = 3;
    static constexpr int64_t kBarrageCap = 50;
    // The seconds a barrage runs on after its finger lifts.
    static constexpr double kBarrageRelease = 0.3;
    static constexpr const char* kDisabled = "Disabled";
    static constexpr const char* kOstravelStart = "KD_BubbleOstravel_BRS_Start";
    static constexpr const char* kOstravelRestart = "KD_BubbleOstravel_BRS_Restart";

    int64_t attack_id = 0;
    bool pressed_activate = false;
    // False only for slot 3 of Zezid 11 while its homing bomb is out.
    bool enabled = true;
    int64_t knife_count = kCharges;
    int64_t balls_obkv_count = kCharges;
    // The foresight overlay a press adds to the scene.
    std::string sorvane_effect = "Scenes/SorvaneEffect";

    void ready() override;

    void _on_DopButton_pressed();
    engine::Task<> _on_DopButton_released();
    // The cooldown of the current Zezid's slot 1, 2 or 3, started on this button.
    void first_attack_kd() { start_slot_cooldown(1); }
    void second_attack_kd() { start_slot_cooldown(2); }
    void three_attack_kd() { start_slot_cooldown(3); }
    // Ends a barrage and starts its cooldown here.
    void barrage_end();
    // A hold of the charged bubble completed.
    engine::Task<> bubble_ostravel_end();
    // Brings in the letterbox bars; the cooldown animations call it.
    void black_lines();
    // Zezid 6's echo seal reached the enemy: the slot-1 cooldown is cut short.
    void mundrel_m1_simvol_end();

    // No cooldown plays (for the charged bubble, its own hold cooldown may).
    bool is_ready() const;
    // Runs only while Zezid 10's charged bubble is held.
    bool bubble_ostravel_running() const;
    engine::Timer* bubble_ostravel_timer() const { return bubble_ostravel_timer_.get(); }
    // The animation an entry plays for a Zezid; empty for none.
    static std::string slot_cooldown(int slot, int64_t stand_number);

protected:
    void on_press() override { _on_DopButton_pressed(); }
    void on_release() override { _on_DopButton_released(); }
    bool looks_pressed() const override { return pressed_activate; }
    void tick(General& g) override;

private:
    void start_slot_cooldown(int slot);
    bool is_barrage_slot(const General& g) const;
    void ostravel_cancel_on_hit(General& g);
    engine::Task<> ostravel_cancel(General& g);
    engine::Task<> barrage_release(General& g);
    engine::Task<> lines_out_after(double seconds);
    void icon_and_visibility(const General& g);

    // DopButtonPress.cpp
    bool common_gates(const General& g) const;
    bool row_gates(const AbilityRow& row, const General& g) const;
    void run(const AbilityRow& row, General& g);
    void run_step(const AbilityStep& step, const AbilityRow& row, General& g);
    bool marked(const AbilityRow& row, const General& g) const;
    int64_t* charges(const General& g);
    void ostravel_hold(General& g);
    void add_to_scene_root(const std::string& scene) const;
    engine::Node* player() const;
    Enemy* enemy() const;
    engine::Task<> time_stop_end(int64_t stand);
    // The time erase or the foresight, ended when nothing has ended it first.
    engine::Task<> power_end(double check, bool General::*power);

    engine::NodeRef<engine::Timer> bubble_ostravel_timer_;
    bool charges_out_ = false;
};

}  // namespace game
