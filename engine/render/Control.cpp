/*
 * Registers the control's properties and converts a global position to a local one.
 */
#include "engine/render/Control.h"

namespace engine {

ENGINE_REGISTER(Control) {
    cls.property("position", &Control::position, &Control::set_position);
    cls.property("size", &Control::size);
    cls.property("input_filter", &Control::input_filter);
    cls.property("clip_contents", &Control::clip_contents);
    cls.property("global_position", &Control::global_position, &Control::set_global_position);
    cls.method("get_rect", &Control::rect);
    cls.method("get_global_rect", &Control::global_rect);
}

void Control::set_global_position(Vec2 p) {
    // Going through set_position, not the field, marks the kept transforms of the control and its
    // canvas-item descendants stale.
    set_position(child_space_point(parent(), p));
}

}  // namespace engine
