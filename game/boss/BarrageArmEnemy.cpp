#include "game/boss/BarrageArmEnemy.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(BarrageArmEnemy) {
    cls.property("velocity", &BarrageArmEnemy::velocity);
    cls.property("speed", &BarrageArmEnemy::speed);
    cls.property("start_position", &BarrageArmEnemy::start_position);
    cls.property("is_up", &BarrageArmEnemy::is_up);
}

namespace {

const engine::ChildPath<BarrageArmEnemy, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<BarrageArmEnemy, engine::Sprite> kSprite{"Sprite"};
const engine::ChildPath<BarrageArmEnemy, engine::AnimationPlayer> kLife{"Animations"};
const engine::ChildPath<BarrageArmEnemy, engine::AudioStreamPlayer> kHitSound{"HitSound"};
const engine::MethodName kBarrageArmPlayerAttack{"barrage_arm_player_attack", {"VarkonEnemy"}};

}  // namespace

void BarrageArmEnemy::ready() {
    g_ = General::find(*this);
    if (!g_) return;
    const bool left = g_->enemy_direct == "Left";
    velocity = {left ? -1.0f : 1.0f, 0};
    const engine::Vec2 aim =
        g_->enemy_position - engine::Vec2{0, 55} + engine::Vec2{left ? -150.0f : 150.0f, 0};
    const engine::Vec2 d = aim - global_position();
    set_rotation(std::atan2(d.y, d.x) + (left ? float(M_PI) : 0.0f));
    set_scale({left ? -std::abs(scale().x) : std::abs(scale().x), scale().y});
    is_up = engine::Random::global().randi_range(0, 1);
    z_index = is_up == 1 ? 3 : 1;
    if (auto* sprite = kSprite.in(*this)) {
        engine::SceneTree* t = tree();
        const bool boss_scene = t && t->current_scene() &&
                                t->current_scene()->name().find("Varkon") != std::string::npos;
        if (boss_scene) sprite->frame = is_up == 1 ? 2 : 3;
    }
    hit_area_ = kHitArea.in(*this);
    if (hit_area_)
        hit_area_->area_entered.connect(this,
                                        [this](engine::Node* other) { on_area_entered(other); });
    if (auto* life = kLife.in(*this)) {
        life->animation_finished.connect(this,
                                         [this](const engine::VariantList&) { queue_free(); });
        life->play("Punch");
    }
}

void BarrageArmEnemy::physics_process(double delta) {
    if (!g_) return;
    move_and_slide(velocity * float(speed * delta));
    if (++ticks_ % 6 != 0) return;
    const float x = global_position().x;
    if ((velocity.x < 0 && x < start_position.x) || (velocity.x > 0 && x > start_position.x))
        speed = 0;
}

void BarrageArmEnemy::on_area_entered(engine::Node* area) {
    if (spent_ || !area || !area->is_in_group("ItemBox")) return;
    spent_ = true;
    if (engine::SceneTree* t = tree())
        if (engine::Node* scene = t->current_scene())
            kBarrageArmPlayerAttack(scene->get_node("YSorting/Enemy"));
    if (auto* s = kHitSound.in(*this)) s->play();
    hit_area_->monitoring = false;
}

}  // namespace game
