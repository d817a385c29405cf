#pragma once
// A horizontal slider: a finger that lands on it sets the value where it
// lands and drags it while it moves, wherever it goes (the ends hold).
#include "engine/ui/Range.h"

namespace engine {

class HSlider final : public Range {
    ENGINE_CLASS(HSlider, Range)
public:
    static constexpr float kGrabberWidth = 12.0f;

    bool is_dragging() const { return finger_ >= 0; }

    void touch_input(const InputEvent& event) override;
    void touch_cancel(int finger) override;
    void exit_tree() override;
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;

private:
    void follow(Vec2 canvas_point);

    int finger_ = -1;
};

}  // namespace engine
