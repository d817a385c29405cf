#pragma once
// The on-screen joystick. While a finger holds its base (`JoystickBase`, a
// touch button), every touch or drag in the zone (the left half of the
// canvas below its top 80 px) puts the middle of the knob
// `JoystickBase/JoustickCenter` there, at most kReach from the centre, and
// asks for full speed towards it.
// It publishes its move vector every tick; the HUD copies it into
// `velocity_player`. The joystick follows no particular finger: while the base
// is held, any finger in the zone steers it.
#include "engine/input/TouchScreenButton.h"
#include "engine/render/Node2D.h"
#include "engine/render/Sprite.h"

namespace game {

class JoystickV2 final : public engine::Node2D {
    ENGINE_CLASS(JoystickV2, engine::Node2D)
public:
    static constexpr float kReach = 55.0f;
    static constexpr float kZoneRight = 320.0f;             // x must be below
    static constexpr float kZoneTop = 80.0f;                // y must be above
    static constexpr engine::Vec2 kCentre{77.0f, 77.0f};    // from the base
    static constexpr engine::Vec2 kKnobRest{55.0f, 55.0f};  // from the base, its corner

    engine::Signal use_move_vector;  // (Vec2)

    engine::Vec2 move_vector() const { return move_vector_; }
    static bool in_zone(engine::Vec2 p) { return p.x < kZoneRight && p.y > kZoneTop; }
    // Full speed towards `at` from `centre`: the unit vector cut down to tenths.
    static engine::Vec2 vector_towards(engine::Vec2 centre, engine::Vec2 at);

    void input(const engine::InputEvent& event) override;
    void physics_process(double delta) override;

private:
    engine::TouchScreenButton* base() const;
    engine::Sprite* knob() const;
    void steer(engine::Vec2 at);
    void let_go();

    engine::Vec2 move_vector_;
};

}  // namespace game
