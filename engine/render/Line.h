#pragma once
// A polyline through `points` (local space) of one width and colour.
#include <vector>

#include "engine/render/Node2D.h"

namespace engine {

class Line : public Node2D {
    ENGINE_CLASS(Line, Node2D)
public:
    std::vector<Vec2> points;
    float width = 2.0f;
    Color default_color{1.0f, 1.0f, 1.0f, 1.0f};

    void add_point(Vec2 p) { points.push_back(p); }
    void clear_points() { points.clear(); }
    void draw(Renderer& renderer, const Transform2D& xform, Color modulate) const override;
};

}  // namespace engine
