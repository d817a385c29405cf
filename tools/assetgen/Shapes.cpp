/*
 * Paints the collected parts in the order they were added, so later ones cover earlier ones.
 */
#include "tools/assetgen/Shapes.h"

#include <algorithm>

namespace assetgen {

void Shapes::draw_part(Image& into, const Part& p, float grow, Rgba c) {
    switch (p.kind) {
        case Kind::Capsule:
            into.capsule(p.a, p.b, p.r + grow, c);
            break;
        case Kind::Ellipse:
            into.ellipse(p.a, p.r + grow, p.r2 + grow, c);
            break;
        case Kind::Box: {
            // The corners may come in either order. Growing x 10..20 by 2 gives 8..22, and the
            // corner radius grows as well.
            const float x0 = std::min(p.a.x, p.b.x) - grow, y0 = std::min(p.a.y, p.b.y) - grow;
            const float x1 = std::max(p.a.x, p.b.x) + grow, y1 = std::max(p.a.y, p.b.y) + grow;
            into.rect(x0, y0, x1 - x0, y1 - y0, p.r + grow, c);
            break;
        }
    }
}

void Shapes::draw(Image& into, float outline, Rgba outline_colour) const {
    // The outline pass finishes before any fill starts; otherwise one part's outline would cut
    // across its neighbour's fill. A half-transparent part gets its outline at half strength.
    if (outline > 0)
        for (const Part& p : parts_)
            draw_part(into, p, outline, outline_colour.with_alpha(outline_colour.a * p.c.a));
    for (const Part& p : parts_) draw_part(into, p, 0, p.c);
}

}  // namespace assetgen
