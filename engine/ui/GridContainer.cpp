#include "engine/ui/GridContainer.h"

#include <algorithm>
#include <vector>

namespace engine {

ENGINE_REGISTER(GridContainer) {
    cls.property("columns", &GridContainer::columns);
    cls.property("separation", &GridContainer::separation);
}

void GridContainer::fit_children() {
    std::vector<Control*> cells;
    for (size_t i = 0; i < child_count(); ++i)
        if (auto* c = dynamic_cast<Control*>(child(i)); c && c->visible()) cells.push_back(c);
    const size_t cols = size_t(std::max(1, columns));
    const size_t rows = (cells.size() + cols - 1) / cols;
    std::vector<float> widths(std::min(cols, cells.size()), 0.0f), heights(rows, 0.0f);
    for (size_t i = 0; i < cells.size(); ++i) {
        widths[i % cols] = std::max(widths[i % cols], cells[i]->size.x);
        heights[i / cols] = std::max(heights[i / cols], cells[i]->size.y);
    }
    std::vector<float> xs(widths.size()), ys(rows);
    float x = 0.0f, y = 0.0f;
    for (size_t c = 0; c < widths.size(); ++c, x += separation.x) {
        xs[c] = x;
        x += widths[c];
    }
    for (size_t r = 0; r < rows; ++r, y += separation.y) {
        ys[r] = y;
        y += heights[r];
    }
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->position = {xs[i % cols], ys[i / cols]};
    size = cells.empty() ? Vec2{} : Vec2{x - separation.x, y - separation.y};
}

}  // namespace engine
