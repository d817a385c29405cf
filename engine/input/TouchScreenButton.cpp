/*
 * Turns touch events into a held or free button, with finger_ as the whole state: -1 is free,
 * anything from 0 up is the finger holding it. press() and let_go() change that state, and both
 * update the input action along with the signals. Let-go has three sources: the finger's own lift,
 * a visibility change and leaving the tree.
 */
#include "engine/input/TouchScreenButton.h"

#include "engine/core/NodeCast.h"
#include "engine/core/SceneTree.h"
#include "engine/input/InputActions.h"
#include "engine/input/Touches.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"

namespace engine {

ENGINE_REGISTER(TouchScreenButton) {
    cls.property("shape", &TouchScreenButton::shape);
    cls.property("shape_size", &TouchScreenButton::shape_size);
    cls.property("shape_radius", &TouchScreenButton::shape_radius);
    cls.property("shape_center", &TouchScreenButton::shape_center);
    cls.property("texture_normal", &TouchScreenButton::texture_normal);
    cls.property("texture_pressed", &TouchScreenButton::texture_pressed);
    cls.property("action", &TouchScreenButton::action);
    cls.method("is_pressed", &TouchScreenButton::is_pressed);
    cls.signal("pressed", &TouchScreenButton::pressed);
    cls.signal("released", &TouchScreenButton::released);
}

bool TouchScreenButton::contains(Vec2 canvas_point) const {
    // Works in the node's own space, relative to the shape's centre. For an unscaled, unturned
    // node at (100, 50) with a zero centre, the canvas point (110, 50) becomes (10, 0).
    Vec2 p = screen_transform().affine_inverse().xform(canvas_point) - shape_center;
    if (shape == "circle") return p.length_squared() <= shape_radius * shape_radius;
    // Edges count as inside: a width of 64 accepts x from -32 to 32.
    return p.x >= -shape_size.x * 0.5f && p.x <= shape_size.x * 0.5f &&
           p.y >= -shape_size.y * 0.5f && p.y <= shape_size.y * 0.5f;
}

void TouchScreenButton::enter_tree() {
    Touches::of(*tree());
    // Hiding any canvas ancestor hides the button, and a held button must let
    // go at that moment, not at the next touch.
    for (Node* n = this; n; n = n->parent()) {
        auto* item = node_cast<CanvasItem>(n);
        // The walk ends at the first ancestor that is not a canvas item, so nothing above it is
        // watched.
        if (!item) break;
        Signal::Id id = item->visibility_changed.connect(this, [this] { on_visibility_changed(); });
        watches_.push_back({item->ref<CanvasItem>(), id});
    }
}

void TouchScreenButton::exit_tree() {
    // Runs before the button lets go, and skips ancestors that no longer exist.
    for (auto& w : watches_)
        if (CanvasItem* item = w.item.get()) item->visibility_changed.disconnect(w.id);
    watches_.clear();
    if (is_pressed()) let_go(true);
}

void TouchScreenButton::on_visibility_changed() {
    // The signal also comes when something is shown, so the button lets go only if it is really
    // hidden now.
    if (is_pressed() && !is_visible_in_tree()) let_go(false);
}

void TouchScreenButton::input(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::TouchDown) {
        if (!is_pressed() && is_visible_in_tree() && contains(event.position)) press(event.finger);
    } else if (event.kind == InputEvent::Kind::TouchUp) {
        if (event.finger == finger_) let_go(false);
    }
}

void TouchScreenButton::press(int finger) {
    finger_ = finger;
    if (!action.empty()) InputActions::of(*tree()).hold(action, tree()->ticks());
    pressed.emit();
}

void TouchScreenButton::let_go(bool quiet) {
    // Cleared before the signal below, so a listener of `released` already finds is_pressed()
    // false and the button free for a new press.
    finger_ = -1;
    if (!action.empty() && tree()) InputActions::of(*tree()).release(action);
    if (!quiet) released.emit();
}

void TouchScreenButton::validate(std::vector<std::string>& errors) const {
    // contains() treats any name but "circle" as a rectangle, so a misspelt shape is reported
    // here.
    if (shape != "rectangle" && shape != "circle")
        errors.push_back(path() + ": shape must be \"rectangle\" or \"circle\", not \"" + shape +
                         "\"");
}

void TouchScreenButton::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    const std::string& texture =
        is_pressed() && !texture_pressed.empty() ? texture_pressed : texture_normal;
    if (texture.empty()) return;
    // Drawn at the texture's own size, whatever the shape's: a 40 by 20 picture around a zero
    // centre starts at (-20, -10).
    const Vec2 tex = TextureInfo::size(texture);
    renderer.draw_texture(texture, Rect2({}, tex), Rect2(shape_center - tex * 0.5f, tex), xform,
                          modulate);
}

}  // namespace engine
