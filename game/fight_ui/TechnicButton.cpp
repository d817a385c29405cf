/*
 * Ties one button to technique 1: `tick` keeps its icon and visibility in step with
 * `techic_number`, a press asks the player for the spin, and `technic_attack_kd` starts the
 * cooldown once the shot is reported.
 */
#include "game/fight_ui/TechnicButton.h"

#include "engine/core/Names.h"
#include "engine/render/Sprite.h"
#include "game/fight_ui/Flags.h"
#include "game/state/General.h"

namespace game {

namespace {
const engine::MethodName kPlayerSpinDefaultGo{"spin_default_go", {"GGPlayer"}};
const engine::ChildPath<TechnicButton, engine::Sprite> kIcon{"Icon"};
}  // namespace

ENGINE_REGISTER(TechnicButton) {
    cls.property("attack_id", &TechnicButton::attack_id);
    cls.method("technic_attack_kd", &TechnicButton::technic_attack_kd);
}

void TechnicButton::technic_attack_kd() {
    const General* g = general();
    // The technique is checked again, so a report that arrives after a change of technique starts
    // no cooldown.
    if (g && g->techic_number == 1) play_cooldown(kSpinCooldown);
}

void TechnicButton::on_press() {
    const General* g = general();
    if (!g || attack_id != 1 || g->techic_number != 1 || cooldown_name() == kSpinCooldown) return;
    // `dostup_combo` must be set, while a single raised flag in the list is enough to refuse the
    // press.
    if (g->dostup_combo && none_of({g->player_block_attack, g->attacked, g->blocked,
                                    g->player_attack_activate, g->dashed, g->player_block_all,
                                    g->barrage_activate, g->is_bubble_ostravel_activate}))
        call_player(kPlayerSpinDefaultGo);
}

void TechnicButton::tick(General& g) {
    // A button with another `attack_id` keeps the icon and visibility its scene gave it.
    if (attack_id != 1) return;
    if (g.techic_number == 1)
        if (auto* icon = kIcon.in(*this)) icon->frame = 0;
    set_visible(g.techic_number != 0);
}

}  // namespace game
