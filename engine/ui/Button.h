#pragma once
// A button with a text on a flat face that darkens while it is held.
#include <string>

#include "engine/ui/BaseButton.h"

namespace engine {

class Button final : public BaseButton {
    ENGINE_CLASS(Button, BaseButton)
public:
    std::string text;
    int font_size = 16;

    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
