// The player's ability handlers of Brisolde (Zezid 10): the bubble, the charged bubble's hold and
// shot. The ability buttons call them by name once a press has passed its gates.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "engine/core/NodeCast.h"
#include "engine/render/Node2D.h"
#include "engine/scene/SceneLibrary.h"
#include "game/player/GGPlayer.h"
#include "game/state/General.h"
#include "game/state/SceneNames.h"

namespace game {

namespace {

const engine::ChildPath<GGPlayer, engine::Node2D> kBulletCreate{"GarrowinBulletCreate"};
const engine::MethodName kStartDopKooldown{"start_dop_kooldown", {"GGPlayer"}};
const engine::MethodName kAttackBullet{"attack_bullet", {"GGPlayer"}};

constexpr const char* kHoldLook = "GarrowinAct1Nail";
constexpr int kChargingBubbleOrder = 1;

void count_attack(GGPlayer& p) {
    if (General* g = General::find(p)) ++g->count_attacks;
}

void bubble_brs(GGPlayer& p) {
    kStartDopKooldown(&p, 1);
    kAttackBullet(&p, 1);
    count_attack(p);
}

void ostravel_bubble_brs_start(GGPlayer& p) {
    if (auto* body = p.body_animations(); body && body->has_animation(kHoldLook))
        body->play(kHoldLook);
    engine::Node* parent = p.parent();
    engine::Node2D* marker = kBulletCreate.in(p);
    auto made =
        parent ? engine::SceneLibrary::instantiate(scenes::kBubbleBulletStart.path) : nullptr;
    auto* bubble = engine::node_cast<engine::Node2D>(made.get());
    if (!bubble) return;
    bubble->z_index = kChargingBubbleOrder;
    parent->add_child(std::move(made));
    bubble->set_global_position(marker ? marker->global_position() : p.global_position());
}

void ostravel_bubble_brs(GGPlayer& p) {
    kAttackBullet(&p, 2);
    kStartDopKooldown(&p, 2);
    count_attack(p);
}

}  // namespace

ENGINE_EXTEND(GGPlayer, BrisoldeAbilities) {
    cls.method("bubble_brs", &bubble_brs);
    cls.method("ostravel_bubble_brs_start", &ostravel_bubble_brs_start);
    cls.method("ostravel_bubble_brs", &ostravel_bubble_brs);
}

}  // namespace game
