/*
 * Draws a polyline as separate segments, one for each pair of neighbouring points, all with the
 * same width and tint.
 */
#include "engine/render/Line.h"

#include "engine/render/Renderer.h"

namespace engine {

ENGINE_REGISTER(Line) {
    cls.property("points", &Line::points);
    cls.property("width", &Line::width);
    cls.property("default_color", &Line::default_color);
    cls.method("add_point", &Line::add_point);
    cls.method("clear_points", &Line::clear_points);
}

void Line::draw(Renderer& renderer, const Transform2D& xform, Color modulate) const {
    const Color color = default_color * modulate;
    // Starts at 1 so that points[i - 1] exists; an empty list or a single point draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
        renderer.draw_line(points[i - 1], points[i], width, xform, color);
}

}  // namespace engine
