#pragma once
// The plain flat look every control draws with unless a scene gives it
// textures or colours of its own.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Rect2.h"
#include "engine/math/Transform2D.h"
#include "engine/render/TextLayout.h"

namespace engine {

class Renderer;

namespace ui_style {

inline constexpr Color kPanel{0.16f, 0.18f, 0.24f, 0.94f};
inline constexpr Color kFace{0.32f, 0.40f, 0.56f, 1.0f};
inline constexpr Color kFacePressed{0.20f, 0.25f, 0.36f, 1.0f};
inline constexpr Color kFaceDisabled{0.30f, 0.30f, 0.33f, 1.0f};
inline constexpr Color kTrack{0.10f, 0.11f, 0.15f, 1.0f};
inline constexpr Color kAccent{0.96f, 0.76f, 0.26f, 1.0f};
inline constexpr Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kTextDisabled{0.62f, 0.62f, 0.66f, 1.0f};
inline constexpr Color kPlaceholder{0.60f, 0.64f, 0.72f, 1.0f};

// One line of text placed in `box` by the alignments.
void draw_text(Renderer& renderer, std::string_view text, int font_size, const Rect2& box,
               HAlign align, const Transform2D& xform, Color color);

}  // namespace ui_style
}  // namespace engine
