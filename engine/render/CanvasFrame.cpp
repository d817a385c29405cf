/*
 * Serves the last drawn frame's item list while a stamp of three counters still matches, and walks
 * the tree again otherwise.
 */
#include "engine/render/CanvasFrame.h"

#include "engine/render/CanvasItem.h"

namespace engine {

CanvasFrame::Stamp CanvasFrame::stamp(const SceneTree& tree) {
    return {tree.work_done(), tree.structure_version(), CanvasItem::transform_version()};
}

void CanvasFrame::draw(SceneTree& tree, Renderer& renderer) {
    drawer_.draw(tree, renderer);
    ++walks_;
    drawn_ = true;
    drawn_at_ = stamp(tree);
}

const std::vector<CanvasDrawer::Drawn>& CanvasFrame::items(SceneTree& tree) {
    if (drawn_ && drawn_at_ == stamp(tree)) return drawer_.drawn();
    // Collecting replaces the drawn list, so later asks walk again until the next draw.
    drawn_ = false;
    ++walks_;
    return drawer_.collect(tree);
}

}  // namespace engine
