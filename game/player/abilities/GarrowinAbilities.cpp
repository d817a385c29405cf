// The player's ability handlers of the three acts of Garrowin (Stands 4, 5 and 9): the tea, the
// spinning nail, the black hole and the nail holes. The ability buttons call them by name once a
// press has passed its gates. The shots come from the Zezid animations the handlers start.
#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/DopCooldown.h"
#include "game/player/abilities/NailRefill.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

constexpr double kTeaHeal = 2;
constexpr int64_t kSpinNailAttacks = 3;
// The hole of Act 3 opens this far behind the enemy's back and above it.
constexpr engine::Vec2 kHoleBehind{100, 60};

void tea_go(GGPlayer& p) {
    General& g = general_of(p);
    play_effect_sound(p, "GarrowinTea");
    p.health_up(kTeaHeal);
    tea_refill(g.nail_count, g.stand_number == zezid::GarrowinAct1 ? 4 : 3);
}

void spin_nail_go(GGPlayer& p) {
    General& g = general_of(p);
    if (!g.dostup_combo) return;
    p.stand_attack_anim("StandThreeDopAttack");
    play_body(p, "GarrowinAct1Nail");
    play_effect_sound(p, "GarrowinPwinnet");
    g.count_attacks += kSpinNailAttacks;
}

void garrowin2_hole_go(GGPlayer& p) {
    General& g = general_of(p);
    // Without a nail the shot only shows the no-nails message: no cooldown.
    if (std::find(g.nail_count.begin(), g.nail_count.end(), 1) != g.nail_count.end())
        start_dop_kooldown(p, 2);
    p.stand_attack_anim("StandSecondDopAttack");
    g.count_attacks += 1;
}

void garrowin_3_hole_go(GGPlayer& p) {
    General& g = general_of(p);
    if (!g.dostup_combo) return;
    p.stand_attack_anim("StandSecondDopAttack");
    play_body(p, "GarrowinAct3HoleAttack");
    play_effect_sound(p, "GarrowinPwinnet");
    const engine::Vec2 behind =
        g.enemy_direct == "Right" ? -kHoleBehind : engine::Vec2{kHoleBehind.x, -kHoleBehind.y};
    p.garrowin_3_hole_position = g.enemy_position + behind;
    spawn_beside_player(p, scenes::kGarrowin3Hole, p.garrowin_3_hole_position);
    g.count_attacks += 1;
}

void garrowin_3_bd_go(GGPlayer& p) {
    General& g = general_of(p);
    if (!g.dostup_combo) return;
    p.stand_attack_anim("StandThreeDopAttack");
    play_body(p, "GarrowinAct1Nail");
    g.count_attacks += 1;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, GarrowinAbilities) {
    cls.method("tea_go", &tea_go);
    cls.method("spin_nail_go", &spin_nail_go);
    cls.method("garrowin2_hole_go", &garrowin2_hole_go);
    cls.method("garrowin_3_hole_go", &garrowin_3_hole_go);
    cls.method("garrowin_3_bd_go", &garrowin_3_bd_go);
}

}  // namespace game
