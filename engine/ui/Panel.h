#pragma once
// A backdrop for a group of controls: a colour, or a texture stretched over
// its rectangle. It stops touches, so what lies under an open panel does not
// react to taps on it.
#include <string>

#include "engine/render/Control.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class Panel final : public Control {
    ENGINE_CLASS(Panel, Control)
public:
    Panel();

    Color color = ui_style::kPanel;
    std::string texture;

    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
