#pragma once
// A rectangle filled with one colour (fades, flashes, panels).
#include "engine/render/Control.h"

namespace engine {

class ColorRect : public Control {
    ENGINE_CLASS(ColorRect, Control)
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};

    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
