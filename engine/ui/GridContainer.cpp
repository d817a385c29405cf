/*
 * Measures the visible children into column widths and row heights, turns those into start
 * positions in place, then moves each child to its cell.
 */
#include "engine/ui/GridContainer.h"

#include <algorithm>
#include <utility>

#include "engine/core/NodeCast.h"

namespace engine {

ENGINE_REGISTER(GridContainer) {
    cls.property("columns", &GridContainer::columns);
    cls.property("separation", &GridContainer::separation);
}

void GridContainer::fit_children() {
    cells_.clear();
    for (size_t i = 0; i < child_count(); ++i)
        if (auto* c = node_cast<Control>(child(i)); c && c->visible()) cells_.push_back(c);
    const size_t cols = size_t(std::max(1, columns));
    const size_t rows = (cells_.size() + cols - 1) / cols;
    // No more columns than cells, so unused columns add no separation to the size.
    cols_.assign(std::min(cols, cells_.size()), 0.0f);
    rows_.assign(rows, 0.0f);
    for (size_t i = 0; i < cells_.size(); ++i) {
        cols_[i % cols] = std::max(cols_[i % cols], cells_[i]->size.x);
        rows_[i / cols] = std::max(rows_[i / cols], cells_[i]->size.y);
    }
    // Each column's and row's width or height becomes where it starts.
    float x = 0.0f, y = 0.0f;
    // Widths 10 and 20 with a separation of 4 become starts 0 and 14, leaving x at 38; the
    // trailing separation comes off below, giving a width of 34.
    for (float& c : cols_) {
        x += std::exchange(c, x);
        x += separation.x;
    }
    for (float& r : rows_) {
        y += std::exchange(r, y);
        y += separation.y;
    }
    for (size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->set_position({cols_[i % cols], rows_[i / cols]});
    size = cells_.empty() ? Vec2{} : Vec2{x - separation.x, y - separation.y};
}

}  // namespace engine
