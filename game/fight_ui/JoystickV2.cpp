#include "game/fight_ui/JoystickV2.h"

#include <cmath>

#include "engine/core/Names.h"
#include "engine/core/SceneTree.h"
#include "game/state/General.h"

namespace game {

ENGINE_REGISTER(JoystickV2) {
    cls.signal("use_move_vector", &JoystickV2::use_move_vector);
}

namespace {
// Tenths towards minus infinity: 45 degrees up-right gives (0.7, -0.8).
float tenths(double v) {
    return float(std::floor(v * 10.0) / 10.0);
}

// Straight directions set `direct`; diagonals and the centre leave it.
void set_direct(General& g, engine::Vec2 v) {
    const bool level = v.y > -0.5f && v.y < 0.5f;
    const bool upright = v.x > -0.5f && v.x < 0.5f;
    if (v.x > 0 && level)
        g.direct = "Right";
    else if (v.x < 0 && level)
        g.direct = "Left";
    if (v.y > 0 && upright)
        g.direct = "Down";
    else if (v.y < 0 && upright)
        g.direct = "Up";
}
}  // namespace

namespace {
const engine::ChildPath<JoystickV2, engine::TouchScreenButton> kBase{"JoystickBase"};
const engine::ChildPath<JoystickV2, engine::Sprite> kKnob{"JoystickBase/JoustickCenter"};
}  // namespace

engine::Vec2 JoystickV2::vector_towards(engine::Vec2 centre, engine::Vec2 at) {
    const double dx = double(at.x) - centre.x, dy = double(at.y) - centre.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) return {};
    return {tenths(dx / length), tenths(dy / length)};
}

engine::TouchScreenButton* JoystickV2::base() const {
    return kBase.in(*this);
}

engine::Sprite* JoystickV2::knob() const {
    return kKnob.in(*this);
}

void JoystickV2::input(const engine::InputEvent& event) {
    // The base has seen this event already (children hear input first), so a
    // lift of the holding finger finds it let go.
    engine::TouchScreenButton* b = base();
    if (!event.is_touch() || !b) return;
    if (b->is_pressed() && in_zone(event.position)) steer(event.position);
    if (!b->is_pressed()) let_go();
}

void JoystickV2::steer(engine::Vec2 at) {
    const engine::Vec2 centre = base()->to_global(kCentre);
    engine::Vec2 knob_at = at;
    if (centre.distance_to(at) > kReach) knob_at = centre + (at - centre).normalized() * kReach;
    if (engine::Sprite* k = knob()) {
        // The knob's node is its picture's corner: its middle goes under the
        // finger, so a knob at full reach stays inside the ring.
        k->frame = 1;
        const engine::Vec2 middle = k->global_transform().basis_xform(k->get_rect().center());
        k->set_global_position(knob_at - middle);
    }
    // The knob lies on the way to the touch, so the touch gives the same direction.
    move_vector_ = vector_towards(centre, at);
    if (General* g = General::find(*tree())) set_direct(*g, move_vector_);
}

void JoystickV2::let_go() {
    if (engine::Sprite* k = knob()) {
        k->set_position(kKnobRest);
        k->frame = 0;
    }
    move_vector_ = {};
}

void JoystickV2::physics_process(double) {
    use_move_vector.emit(move_vector_);
}

}  // namespace game
