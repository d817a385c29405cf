#pragma once
// A texture shown in a control's rectangle: at its own size from the top-left
// corner, or stretched over the whole rectangle when `expand` is on.
#include <string>

#include "engine/render/Control.h"

namespace engine {

class TextureRect : public Control {
    ENGINE_CLASS(TextureRect, Control)
public:
    std::string texture;
    bool expand = false;
    bool flip_h = false;
    bool flip_v = false;

    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
