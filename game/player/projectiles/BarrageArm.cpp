#include "game/player/projectiles/BarrageArm.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(BarrageArm) {
    cls.property("start_position", &BarrageArm::start_position);
    cls.property("velocity", &BarrageArm::velocity);
    cls.property("speed", &BarrageArm::speed);
}

namespace {

const engine::ChildPath<BarrageArm, engine::Sprite> kSprite{"Sprite"};
const engine::ChildPath<BarrageArm, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<BarrageArm, engine::CollisionShape> kHitShape{"HitArea/Shape"};
const engine::ChildPath<BarrageArm, engine::AnimationPlayer> kLife{"Animations"};
const engine::ChildPath<BarrageArm, engine::AnimationPlayer> kPunchSound{"PUNCH_SOUND"};

// The fist's sheet frame in front of the Zezid; the frame after it is the
// same fist behind.
struct FistLook {
    int64_t stand;
    int front_frame;
};
constexpr FistLook kLooks[] = {
    {zezid::Pemb, 0},    {zezid::Kelvane, 2}, {zezid::Brisolde, 4},
    {zezid::Ombrisk, 6}, {zezid::OBKV, 8},
};

constexpr int kFrontOrder = 3;
constexpr int kBehindOrder = 1;
// Where the fists aim: ahead of the player at chest height.
constexpr engine::Vec2 kAimRaise{0, 55};
constexpr float kAimAhead = 150;

}  // namespace

void BarrageArm::ready() {
    g_ = General::find(*this);
    if (!g_) return;
    const bool left = g_->player_direct == "left";
    aim(left);
    g_->arm_barrage_count += 1;
    pick_look();
    velocity = {left ? -1.0f : 1.0f, 0};
    // The sheet's fists point the other way; the turn points them.
    set_scale({-1, scale().y});
    hit_area_ = kHitArea.in(*this);
    if (hit_area_)
        hit_area_->area_entered.connect(
            this, [this](engine::Node* other) { on_hit_area_entered(other); });
    if (auto* life = kLife.in(*this)) {
        life->animation_finished.connect(this,
                                         [this](const engine::VariantList&) { queue_free(); });
        life->play("Punch");
    }
}

void BarrageArm::aim(bool left) {
    const engine::Vec2 target =
        g_->player_pos - kAimRaise + engine::Vec2{left ? -kAimAhead : kAimAhead, 0};
    const engine::Vec2 d = target - global_position();
    set_rotation(std::atan2(d.y, d.x));
}

void BarrageArm::pick_look() {
    up_ = engine::Random::global().randi_range(0, 1) == 1;
    z_index = up_ ? kFrontOrder : kBehindOrder;
    auto* sprite = kSprite.in(*this);
    if (!sprite) return;
    for (const FistLook& l : kLooks)
        if (l.stand == g_->stand_number) sprite->frame = l.front_frame + (up_ ? 0 : 1);
}

void BarrageArm::physics_process(double delta) {
    if (!g_) return;
    move_and_slide(velocity * float(speed * delta));
    since_test_ += delta;
    if (since_test_ + 1e-9 < kStopTestEvery) return;
    since_test_ = 0;
    if (speed != 0 && past_stop_point()) speed = 0;
}

bool BarrageArm::past_stop_point() const {
    const float x = global_position().x;
    return velocity.x < 0 ? x < start_position.x : x > start_position.x;
}

void BarrageArm::on_hit_area_entered(engine::Node* area) {
    if (landed_ || !area || !area->is_in_group("Enemy")) return;
    landed_ = true;
    if (auto* sound = kPunchSound.in(*this)) sound->play("DefaultPunch");
    if (auto* shape = kHitShape.in(*this)) shape->disabled = true;
    hit_area_->monitoring = false;
    hit_area_->monitorable = false;
}

}  // namespace game
