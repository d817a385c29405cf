#pragma once
// An on-screen button worked by touch. Its shape (a rectangle or a circle,
// centred on `shape_center` of its own space) moves, turns and scales with
// the node. The first finger that lands inside holds it until that same
// finger lifts; dragging out does not let go and other fingers are ignored
// meanwhile. A button that is not visible in the tree takes no touches, and
// hiding a held one lets go. Touches are never consumed: the scene's own
// input callbacks see them as well. A base: a button script adds its own
// rules on top.
#include <string>
#include <vector>

#include "engine/render/Node2D.h"

namespace engine {

class TouchScreenButton : public Node2D {
    ENGINE_CLASS(TouchScreenButton, Node2D)
public:
    // "rectangle" (of `shape_size`) or "circle" (of `shape_radius`).
    std::string shape = "rectangle";
    Vec2 shape_size{64.0f, 64.0f};
    float shape_radius = 32.0f;
    Vec2 shape_center;
    std::string texture_normal;
    std::string texture_pressed;
    // An input action held while the button is; empty for none.
    std::string action;

    Signal pressed;
    Signal released;

    bool is_pressed() const { return finger_ >= 0; }
    // The finger holding it, or -1.
    int finger() const { return finger_; }
    // Whether a canvas point lies inside the shape as the node is drawn now.
    bool contains(Vec2 canvas_point) const;

    void enter_tree() override;
    void exit_tree() override;
    void input(const InputEvent& event) override;
    void validate(std::vector<std::string>& errors) const override;
    // The pressed picture while held (the normal one if it has none),
    // centred on the shape.
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;

private:
    void press(int finger);
    // `quiet` when leaving the tree: the action lets go but no signal is raised.
    void let_go(bool quiet);
    void on_visibility_changed();

    int finger_ = -1;
    struct Watch {
        NodeRef<CanvasItem> item;
        Signal::Id id;
    };
    std::vector<Watch> watches_;
};

}  // namespace engine
