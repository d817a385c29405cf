// The player's ability handlers of Brisolde (Zezid 10): the bubble, the charged bubble's hold and
// shot. The ability buttons call them by name once a press has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "engine/render/Node2D.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/DopCooldown.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::Node2D> kBulletCreate{"GarrowinBulletCreate"};

constexpr int kChargingBubbleOrder = 1;

void bubble_brs(GGPlayer& p) {
    start_dop_kooldown(p, 1);
    p.attack_bullet(1);
    ++general_of(p).count_attacks;
}

void ostravel_bubble_brs_start(GGPlayer& p) {
    play_body(p, "GarrowinAct1Nail");
    engine::Node2D* marker = kBulletCreate.in(p);
    spawn_beside_player(p, scenes::kBubbleBulletStart,
                        marker ? marker->global_position() : p.global_position(),
                        [](engine::Node& bubble) { bubble.set("z_index", kChargingBubbleOrder); });
}

void ostravel_bubble_brs(GGPlayer& p) {
    p.attack_bullet(2);
    start_dop_kooldown(p, 2);
    ++general_of(p).count_attacks;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, BrisoldeAbilities) {
    cls.method("bubble_brs", &bubble_brs);
    cls.method("ostravel_bubble_brs_start", &ostravel_bubble_brs_start);
    cls.method("ostravel_bubble_brs", &ostravel_bubble_brs);
}

}  // namespace game
