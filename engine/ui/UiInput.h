#pragma once
// Hands a tree's touches to its controls. A touch-down goes to the controls
// under it from the topmost drawn down: each that does not ignore touches
// takes it, and the first that stops them ends the search. Hidden controls
// and hidden canvas layers take nothing, nor does the part of a control that
// is clipped away (an entry scrolled out of its list). The moves and the lift
// of a finger then go to the controls that took its touch-down, wherever it
// is. Typed text goes to the control with the focus, and a touch-down that
// control does not take ends the focus. Nothing is consumed: scripts' own
// input callbacks see every event as well.
#include <map>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/SceneTree.h"
#include "engine/core/TreeService.h"

namespace engine {

class TouchControl;

class UiInput final : public TreeService {
public:
    static UiInput& of(SceneTree& tree) { return tree.service<UiInput>(); }

    void input(SceneTree& tree, const InputEvent& event) override;

    // Takes `finger` back from every control under `ancestor` that holds it.
    void cancel(int finger, const Node& ancestor);
    TouchControl* focus() const { return focus_.get(); }
    // Null: no control has the focus.
    void set_focus(TouchControl* control);
    // A control leaving the tree holds no finger and loses the focus.
    void forget(const TouchControl& control);

private:
    void touch_down(SceneTree& tree, const InputEvent& event);
    void follow(SceneTree& tree, const InputEvent& event);

    std::map<int, std::vector<NodeRef<TouchControl>>> holders_;
    NodeRef<TouchControl> focus_;
};

}  // namespace engine
