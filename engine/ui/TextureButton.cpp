/*
 * Chooses the picture anew from the button's state at each draw, so a change of state needs no
 * call here.
 */
#include "engine/ui/TextureButton.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureInfo.h"

namespace engine {

ENGINE_REGISTER(TextureButton) {
    cls.property("texture_normal", &TextureButton::texture_normal);
    cls.property("texture_pressed", &TextureButton::texture_pressed);
    cls.property("texture_disabled", &TextureButton::texture_disabled);
}

const std::string& TextureButton::shown_texture() const {
    // Disabled is tested first and wins over held; an empty name skips its state, so a held button
    // without a pressed picture shows the normal one.
    if (disabled && !texture_disabled.empty()) return texture_disabled;
    if (is_held() && !disabled && !texture_pressed.empty()) return texture_pressed;
    return texture_normal;
}

void TextureButton::enter_tree() {
    // Only a size of zero on both axes is filled in; (40, 0) stays.
    if (size == Vec2{} && !texture_normal.empty()) size = TextureInfo::size(texture_normal);
    BaseButton::enter_tree();
}

void TextureButton::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    const std::string& texture = shown_texture();
    if (texture.empty()) return;
    renderer.draw_texture(texture, Rect2({}, TextureInfo::size(texture)), Rect2({}, size), xform,
                          modulate);
}

}  // namespace engine
