#pragma once
// A bar filled from the left by the share of its value between its bounds,
// in a colour or with a texture (cut, not squeezed, as the bar fills). It
// only shows: touches go through it. A base: an indicator script sets it.
#include <string>

#include "engine/ui/Range.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class ProgressBar : public Range {
    ENGINE_CLASS(ProgressBar, Range)
public:
    ProgressBar();

    Color fill_color = ui_style::kAccent;
    std::string fill_texture;
    Color background_color = ui_style::kTrack;

    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
