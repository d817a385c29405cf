#include "game/fight_ui/DopButton.h"

#include <array>

#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(DopButton) {
    cls.property("attack_id", &DopButton::attack_id);
    cls.property("pressed_activate", &DopButton::pressed_activate);
    cls.method("first_attack_kd", &DopButton::first_attack_kd);
    cls.method("second_attack_kd", &DopButton::second_attack_kd);
    cls.method("three_attack_kd", &DopButton::three_attack_kd);
    cls.method("mundrel_m1_simvol_end", &DopButton::mundrel_m1_simvol_end);
}

namespace {
// Per slot, the cooldown of Stands 0 to 14 ("" where the Zezid has none).
using Row = std::array<const char*, 15>;
constexpr std::array<Row, 3> kSlotCooldowns{{
    {"", "KD_Knife_KV", "", "KD_Health_PB", "KD_Tea_G1", "KD_Tea_G2", "KD_Glush_M1", "",
     "KD_TimeErase_DM", "KD_Tea_G3", "KD_BubbleEyes_BRS", "KD_Boom_CV", "KD_Fire_M2", "",
     "KD_Zabble_PF"},
    {"", "KD_TimeStop_KV", "KD_Sorvane_OB", "", "KD_SpinNail_G1", "KD_Hole_G2", "", "",
     "KD_Chop_DM", "KD_Hole_G3", "KD_BubbleOstravel_BRS", "KD_Coin_CV", "KD_Ice_M2",
     "KD_TimeStop_OB", "KD_Cringe_PF"},
    {"", "", "KD_Pinnox_OB", "KD_Tree_PB", "", "KD_SpinNail_G2", "", "", "KD_Sorvane_DM",
     "KD_SpinNail_G3", "", "KD_GRV_CV", "KD_Wind_M2", "KD_Balls_OBKV", "KD_TS_PF"},
}};
}  // namespace

std::string DopButton::slot_cooldown(int slot, int64_t stand_number) {
    if (slot < 1 || slot > 3 || stand_number < 0 || stand_number >= int64_t(Row().size()))
        return {};
    return kSlotCooldowns[size_t(slot - 1)][size_t(stand_number)];
}

void DopButton::ready() {
    FightButton::ready();
    auto* timer = make_child<engine::Timer>(kOstravelHold, true);
    timer->set_name("BubbleOstravelTimer");
    bubble_ostravel_timer_ = timer->ref<engine::Timer>();
}

bool DopButton::bubble_ostravel_running() const {
    const engine::Timer* t = bubble_ostravel_timer_.get();
    return t && !t->is_stopped();
}

void DopButton::start_slot_cooldown(int slot) {
    const General* g = general();
    if (!g) return;
    const std::string name = slot_cooldown(slot, g->stand_number);
    if (!name.empty()) play_cooldown(name);
}

void DopButton::mundrel_m1_simvol_end() {
    const General* g = general();
    if (g && attack_id == 1 && g->stand_number == 6) play_cooldown("KD_Glush_M1_Mini");
}

}  // namespace game
