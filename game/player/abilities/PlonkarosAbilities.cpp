// The player's ability handlers of Plonkaros Frobbinum (Zezid 14): the rain of shots and the cringe
// overlay. The ability buttons call them by name once a press has passed its gates.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneTree.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/player/abilities/AbilitySteps.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

// The rain: twenty shots in a column 500 px behind the player, 20 px apart.
constexpr int kRainFirst = -10;
constexpr int kRainLast = 9;
constexpr float kRainStep = 20;
constexpr float kRainDistance = 500;
constexpr int64_t kRainType = 2;
constexpr int64_t kRainSlowest = 7500;
constexpr int64_t kRainFastest = 12500;

void add_overlay(GGPlayer& p, const engine::SceneId& scene) {
    engine::Node* root = p.tree() ? p.tree()->current_scene() : nullptr;
    if (auto made = root ? engine::SceneLibrary::instantiate(scene.path) : nullptr)
        root->add_child(std::move(made));
}

void zabble_pf_go(GGPlayer& p) {
    const General& g = general_of(p);
    // The game's one seeded source keeps replays alike; the speeds are drawn afresh each rain.
    engine::Random& random = engine::Random::global();
    const engine::Vec2 at = p.global_position();
    const float x = at.x < g.enemy_position.x ? at.x - kRainDistance : at.x + kRainDistance;
    for (int i = kRainFirst; i <= kRainLast; ++i) {
        const double speed = double(random.randi_range(kRainSlowest, kRainFastest));
        spawn_beside_player(p, scenes::kPLONKARA, {x, at.y - kRainStep * float(i)},
                            [speed](engine::Node& shot) {
                                shot.set("type", kRainType);
                                shot.set("speed", speed);
                            });
    }
    add_overlay(p, scenes::kZABBLE);
}

void cringe_pf_go(GGPlayer& p) {
    add_overlay(p, scenes::kCRINGE);
}

}  // namespace

ENGINE_EXTEND(GGPlayer, PlonkarosAbilities) {
    cls.method("zabble_pf_go", &zabble_pf_go);
    cls.method("cringe_pf_go", &cringe_pf_go);
}

}  // namespace game
