#pragma once
// A fist of a barrage, the player's or the boss's: turned toward a point ahead
// of whom it strikes at chest height, it flies until past its stop point and
// stands there, in front of its Zezid or behind it, and is freed when its
// punch animation ends, so a barrage leaves no fists behind. What it strikes
// and how it looks is each fist's own.
#include "engine/physics/KinematicBody.h"

namespace game {

class FlyingFist : public engine::KinematicBody {
    ENGINE_CLASS(FlyingFist, engine::KinematicBody)
public:
    engine::Vec2 start_position;  // the stop point
    engine::Vec2 velocity;
    double speed = 10000;

protected:
    // The turn toward a point ahead of `target` (the one struck, by its feet).
    float aim_angle(engine::Vec2 target, bool left) const;
    // Draws whether it shows in front of its Zezid and orders it so.
    bool pick_front();
    void punch_then_free();
    void fly(double delta);
    void stand_if_past_stop_point();

private:
    bool past_stop_point() const;
};

}  // namespace game
