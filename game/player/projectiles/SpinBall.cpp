/*
 * Flies a ball out along velocity and back to the player, with two flags choosing the leg. fly()
 * raises out_ and later back_, and physics_process() moves the ball only while one of them is up;
 * between the legs, while time is erased, both are down and it hangs still. Contact with the enemy
 * frees it on either leg, contact with the player only on the way back.
 */
#include "game/player/projectiles/SpinBall.h"

#include <cmath>

#include "engine/core/Names.h"
#include "engine/physics/Area.h"
#include "engine/render/AnimatedSprite.h"
#include "game/player/effects/TrailLine.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(SpinBall) {
    cls.property("velocity", &SpinBall::velocity);
}

namespace {

const engine::ChildPath<SpinBall, engine::Area> kEnemySensor{"EnemySensor"};
const engine::ChildPath<SpinBall, engine::Area> kPlayerSensor{"PlayerSensor"};
const engine::ChildPath<SpinBall, engine::AnimatedSprite> kLook{"Look"};
const engine::ChildPath<SpinBall, TrailLine> kTrail{"TrailLine"};

}  // namespace

void SpinBall::ready() {
    g_ = General::find(*this);
    if (g_) g_->pre_bullet_direct = g_->player_direct;
    look_ = kLook.in(*this);
    player_sensor_ = kPlayerSensor.in(*this);
    if (player_sensor_) {
        // The sensor stays off until fly() turns the ball back, so the player cannot end it on the
        // way out.
        player_sensor_->monitoring = false;
        player_sensor_->area_entered.connect(this, [this](engine::Node* a) {
            if (back_ && !ending_ && a && a->is_in_group("ItemBox")) end_at_player();
        });
    }
    // The enemy's intake takes the hit from this same contact.
    if (auto* sensor = kEnemySensor.in(*this))
        sensor->area_entered.connect(this, [this](engine::Node* a) {
            if (a && a->is_in_group("Enemy")) queue_free();
        });
    // While time is erased the ball crawls: its trail keeps ten times the points.
    if (auto* trail = kTrail.in(*this); trail && g_ && g_->enemy_time_scale > 0)
        trail->leng = std::lround(double(trail->leng) / g_->enemy_time_scale);
    // fly() later reads g_ without a check, so it must not start without General.
    if (g_) fly();
}

bool SpinBall::time_stopped() const {
    return g_ && g_->time_stopped();
}

engine::Task<> SpinBall::fly() {
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    out_ = true;
    co_await engine::wait(kOutward);
    out_ = false;
    co_await engine::poll_while(*this, [this] { return g_->time_erase; });
    back_ = true;
    if (player_sensor_) player_sensor_->monitoring = true;
}

engine::Task<> SpinBall::end_at_player() {
    // Set before the first wait, so that another ItemBox contact cannot start a second ending.
    // back_ stays up, and the ball keeps homing meanwhile.
    ending_ = true;
    co_await engine::poll_while(*this, [this] { return time_stopped(); });
    co_await engine::wait(kEndAtPlayer);
    queue_free();
}

void SpinBall::physics_process(double delta) {
    if (!g_) return;
    const bool still = time_stopped();
    if (look_) look_->speed_scale = still ? 0.0f : 1.0f;
    if (still || !(out_ || back_)) return;
    engine::Vec2 direction = velocity;
    if (back_) {
        // The target lies 25 less in y than player_pos: a player at (100, 200) is approached at
        // (100, 175).
        const engine::Vec2 to = g_->player_pos - engine::Vec2{0, kPlayerChest} - global_position();
        const float length = to.length();
        direction = length > 0 ? to / length : engine::Vec2{};
    }
    // At 60 ticks a second a unit direction gives a vector about 333 long, or 33 at a time scale
    // of 0.1. On the way out the length of velocity counts too.
    move_and_slide(direction * float(kSpeed * delta * g_->enemy_time_scale));
}

}  // namespace game
