#pragma once
// An arena HUD with the three ability buttons, a recording player and a
// recording enemy, and General in a state where every ability may fire: the
// Zezid shown, the combo open, a nail ready, the player hurt.
#include <string>
#include <vector>

#include "game/fight_ui/DopButton.h"
#include "tests/game/fight_ui/EnemyRecorder.h"
#include "tests/game/fight_ui/HudFixture.h"

namespace test {

using Calls = std::vector<std::string>;

class AbilityFixture : public HudFixture {
protected:
    AbilityFixture() { enter_ready("DefaultEnemyArena"); }

    void enter_ready(const std::string& scene) {
        enter(scene, kArenaHud);
        enemy = h.node("YSorting")->make_child<EnemyRecorder>();
        enemy->set_name("Enemy");
        g.stand_activated = true;
        g.dostup_combo = true;
        g.heart_points = 50;
        g.time_stop = g.time_erase = g.sorvane_enabled = g.barrage_activate = false;
        g.player_attack_activate = g.is_bubble_ostravel_activate = false;
        g.bomb_enemy_activated = g.simvol_enemy_activated = false;
        g.enemy_time_scale = 1;
        g.arm_barrage_count = 0;
    }
    // Slot 1 to 3: `TouchScreenButton3` to `5`.
    game::DopButton& button(int slot) const {
        return *gui_as<game::DopButton>("Right_Less/TouchScreenButton" + std::to_string(slot + 2));
    }
    void press(int slot) { button(slot)._on_DopButton_pressed(); }
    void release(int slot) { button(slot)._on_DopButton_released(); }
    std::string cooldown(int slot) const { return button(slot).cooldown_name(); }

    EnemyRecorder* enemy = nullptr;
};

}  // namespace test
