#pragma once
// A picture as a list of flat parts, drawn in two passes: every part grown
// by the outline width in ink first, then the parts themselves, so a figure
// gets one clean outline around its whole silhouette.
#include <vector>

#include "tools/assetgen/Image.h"

namespace assetgen {

class Shapes final {
public:
    void capsule(P a, P b, float r, Rgba c) { parts_.push_back({Kind::Capsule, a, b, r, 0, c}); }
    void circle(P at, float r, Rgba c) { parts_.push_back({Kind::Ellipse, at, {}, r, r, c}); }
    void ellipse(P at, float rx, float ry, Rgba c) {
        parts_.push_back({Kind::Ellipse, at, {}, rx, ry, c});
    }
    // A box from corner a to corner b with rounded corners of radius r.
    void box(P a, P b, float r, Rgba c) { parts_.push_back({Kind::Box, a, b, r, 0, c}); }

    void draw(Image& into, float outline, Rgba outline_colour) const;

private:
    enum class Kind { Capsule, Ellipse, Box };
    struct Part {
        Kind kind;
        P a, b;
        float r, r2;
        Rgba c;
    };
    static void draw_part(Image& into, const Part& p, float grow, Rgba c);
    std::vector<Part> parts_;
};

}  // namespace assetgen
