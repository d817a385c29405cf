/*
 * Sets one fist up from the boss's state in General, lets the inherited flight carry it, and
 * reports its first meeting with an ItemBox area to the scene's enemy. Without General the fist
 * gets no heading, connects no hit area and its ticks do nothing.
 */
#include "game/boss/BarrageArmEnemy.h"

#include <cmath>

#include "engine/audio/AudioStreamPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/render/Sprite.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(BarrageArmEnemy) {
    cls.property("is_up", &BarrageArmEnemy::is_up);
}

namespace {

const engine::ChildPath<BarrageArmEnemy, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<BarrageArmEnemy, engine::Sprite> kSprite{"Sprite"};
const engine::ChildPath<BarrageArmEnemy, engine::AudioStreamPlayer> kHitSound{"HitSound"};
const engine::MethodName kBarrageArmPlayerAttack{"barrage_arm_player_attack", {"VarkonEnemy"}};

}  // namespace

void BarrageArmEnemy::ready() {
    g_ = General::find(*this);
    if (!g_) return;
    const bool left = g_->enemy_direct == "Left";
    velocity = {left ? -1.0f : 1.0f, 0};
    // Facing left, the half turn and the negative x scale below belong together: the fist still
    // points along the aim angle, but its picture is flipped across it. Changing one alone would
    // turn it backwards.
    set_rotation(aim_angle(g_->enemy_position, left) + (left ? float(M_PI) : 0.0f));
    set_scale({left ? -std::abs(scale().x) : std::abs(scale().x), scale().y});
    is_up = pick_front() ? 1 : 0;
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
    punch_then_free();
}

void BarrageArmEnemy::physics_process(double delta) {
    if (!g_) return;
    fly(delta);
    // The stop point is tested on ticks 6, 12, 18 and so on, not on each one.
    if (++ticks_ % 6 == 0) stand_if_past_stop_point();
}

void BarrageArmEnemy::on_area_entered(engine::Node* area) {
    if (spent_ || !area || !area->is_in_group("ItemBox")) return;
    // Set before the attack call, so two areas entered in the same step still make one hit.
    spent_ = true;
    if (engine::SceneTree* t = tree())
        if (engine::Node* scene = t->current_scene())
            kBarrageArmPlayerAttack(scene->get_node("YSorting/Enemy"));
    if (auto* s = kHitSound.in(*this)) s->play();
    hit_area_->monitoring = false;
}

}  // namespace game
