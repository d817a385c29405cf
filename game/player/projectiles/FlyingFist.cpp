/*
 * Holds the movement, aiming and ending shared by the barrage fists. Nothing here runs by itself:
 * a derived fist calls these steps from its own code, with fly() and the stop check meant for
 * repeated use. Both sides of the flight, direction and stop point, come from public fields set by
 * the creator.
 */
#include "game/player/projectiles/FlyingFist.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"

namespace game {

ENGINE_REGISTER(FlyingFist) {
    cls.property("start_position", &FlyingFist::start_position);
    cls.property("velocity", &FlyingFist::velocity);
    cls.property("speed", &FlyingFist::speed);
}

namespace {

const engine::ChildPath<FlyingFist, engine::AnimationPlayer> kLife{"Animations"};

constexpr int kFrontOrder = 3;
constexpr int kBehindOrder = 1;
// Where the fists aim: ahead of the one struck at chest height.
constexpr engine::Vec2 kAimRaise{0, 55};
constexpr float kAimAhead = 150;

}  // namespace

float FlyingFist::aim_angle(engine::Vec2 target, bool left) const {
    // For a target at (1000, 500) struck leftwards, the aim is (850, 445): 150 further left and 55
    // higher, since y grows downwards.
    const engine::Vec2 aim = target - kAimRaise + engine::Vec2{left ? -kAimAhead : kAimAhead, 0};
    const engine::Vec2 d = aim - global_position();
    return std::atan2(d.y, d.x);
}

bool FlyingFist::pick_front() {
    const bool front = engine::Random::global().randi_range(0, 1) == 1;
    z_index = front ? kFrontOrder : kBehindOrder;
    return front;
}

void FlyingFist::punch_then_free() {
    if (auto* life = kLife.in(*this)) {
        life->animation_finished.connect(this,
                                         [this](const engine::VariantList&) { queue_free(); });
        life->play("Punch");
    }
}

void FlyingFist::fly(double delta) {
    move_and_slide(velocity * float(speed * delta));
}

void FlyingFist::stand_if_past_stop_point() {
    // Zero speed marks a standing fist: fly() then moves it by nothing, and the stop point is not
    // tested again.
    if (speed != 0 && past_stop_point()) speed = 0;
}

bool FlyingFist::past_stop_point() const {
    const float x = global_position().x;
    // The side that counts as past depends on the flight direction; a velocity.x of 0 is treated
    // as flying right.
    return velocity.x < 0 ? x < start_position.x : x > start_position.x;
}

}  // namespace game
