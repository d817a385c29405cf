/*
 * Sets up one fist from the state of General at the moment it appears, then flies it and tests its
 * stop point at intervals. Direction, angle and sheet frame are fixed in ready(), so a later turn
 * of the player does not change them. The first enemy area it touches switches its hit area off,
 * while flight and animation go on.
 */
#include "game/player/projectiles/BarrageArm.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "game/player/abilities/ZezidFacts.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(BarrageArm) {}

namespace {

const engine::ChildPath<BarrageArm, engine::Sprite> kSprite{"Sprite"};
const engine::ChildPath<BarrageArm, engine::Area> kHitArea{"HitArea"};
const engine::ChildPath<BarrageArm, engine::CollisionShape> kHitShape{"HitArea/Shape"};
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

}  // namespace

void BarrageArm::ready() {
    g_ = General::find(*this);
    if (!g_) return;
    const bool left = g_->player_direct == "left";
    set_rotation(aim_angle(g_->player_pos, left));
    g_->arm_barrage_count += 1;
    pick_look();
    velocity = {left ? -1.0f : 1.0f, 0};
    // The sheet's fists point the other way; the turn points them.
    set_scale({-1, scale().y});
    hit_area_ = kHitArea.in(*this);
    if (hit_area_)
        hit_area_->area_entered.connect(
            this, [this](engine::Node* other) { on_hit_area_entered(other); });
    punch_then_free();
}

void BarrageArm::pick_look() {
    up_ = pick_front();
    auto* sprite = kSprite.in(*this);
    if (!sprite) return;
    // A fist behind takes the next frame: Kelvane's is 2 in front and 3 behind. A stand missing
    // from the table keeps the scene's frame.
    for (const FistLook& l : kLooks)
        if (l.stand == g_->stand_number) sprite->frame = l.front_frame + (up_ ? 0 : 1);
}

void BarrageArm::physics_process(double delta) {
    if (!g_) return;
    fly(delta);
    since_test_ += delta;
    // The small allowance matters because summed deltas can land just under 0.1, as six steps of
    // 1/60 may, which would delay the test by a tick.
    if (since_test_ + 1e-9 < kStopTestEvery) return;
    since_test_ = 0;
    stand_if_past_stop_point();
}

void BarrageArm::on_hit_area_entered(engine::Node* area) {
    // landed_ lets one fist count once, even if it meets several enemy areas together.
    if (landed_ || !area || !area->is_in_group("Enemy")) return;
    landed_ = true;
    if (auto* sound = kPunchSound.in(*this)) sound->play("DefaultPunch");
    if (auto* shape = kHitShape.in(*this)) shape->disabled = true;
    // hit_area_ cannot be null here, since this handler is connected only through it.
    hit_area_->monitoring = false;
    hit_area_->monitorable = false;
}

}  // namespace game
