// The player's ability handlers of Pemb (Zezid 3): the heal and the tree.
// The ability buttons call them by name once a press has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "engine/render/Node2D.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/player/abilities/DopCooldown.h"
#include "game/player/projectiles/PbTree.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::Node2D> kTreeSpawn{"TreePembSpawn"};
constexpr double kPembHeal = 5;
// A tree planted more than this far above the enemy cannot reach its feet.
constexpr float kTreeReach = 30;

void health_up_pb_activate(GGPlayer& p) {
    play_effect_sound(p, "PembHeal");
    p.health_up(kPembHeal);
    start_dop_kooldown(p, 1);
}

void pb_tree_spawn(GGPlayer& p) {
    General& g = general_of(p);
    const engine::Node2D* marker = kTreeSpawn.in(p);
    if (!marker) return;
    const engine::Vec2 at = marker->global_position();
    const bool reaches = !(at.y + kTreeReach < g.enemy_position.y);
    spawn_beside_player(p, scenes::kPbTree, at, [reaches](engine::Node& tree) {
        if (auto* t = engine::node_cast<PbTree>(&tree)) t->area_enabled = reaches;
    });
    g.count_attacks += 1;
}

}  // namespace

ENGINE_EXTEND(GGPlayer, PembAbilities) {
    cls.method("health_up_pb_activate", &health_up_pb_activate);
    cls.method("pb_tree_spawn", &pb_tree_spawn);
}

}  // namespace game
