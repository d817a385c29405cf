#pragma once
// A button drawn as pictures: its normal, pressed (while held) and disabled
// textures stretched over its rectangle; a missing one falls back to the
// normal picture. Without a size of its own it takes the normal picture's.
#include <string>

#include "engine/ui/BaseButton.h"

namespace engine {

class TextureButton final : public BaseButton {
    ENGINE_CLASS(TextureButton, BaseButton)
public:
    std::string texture_normal;
    std::string texture_pressed;
    std::string texture_disabled;

    // The texture the button shows as it stands.
    const std::string& shown_texture() const;

    void enter_tree() override;
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
