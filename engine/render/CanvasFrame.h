#pragma once
// The frame last drawn for a tree, kept for the touches that come after it.
// A finger lands on what the player saw; as long as nothing of the tree ran
// since the frame was drawn (no event handled, no tick gone on, no node added
// or removed, nothing moved), that frame's list is what is under the finger,
// and the first touch-down after a frame is tested against it instead of
// walking the tree again.
#include <cstdint>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/core/TreeService.h"
#include "engine/render/CanvasDrawer.h"

namespace engine {

class Renderer;

class CanvasFrame final : public TreeService {
public:
    static CanvasFrame& of(SceneTree& tree) { return tree.service<CanvasFrame>(); }

    void draw(SceneTree& tree, Renderer& renderer);
    // The items as they stand now, in drawing order (last on top). Valid
    // until the next draw or call.
    const std::vector<CanvasDrawer::Drawn>& items(SceneTree& tree);
    // How many times the tree was walked for a list: draws and stale asks.
    uint64_t walks() const { return walks_; }

private:
    struct Stamp {
        uint64_t work = 0;
        uint64_t structure = 0;
        uint64_t transforms = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stamp(const SceneTree& tree);

    CanvasDrawer drawer_;
    bool drawn_ = false;
    Stamp drawn_at_;
    uint64_t walks_ = 0;
};

}  // namespace engine
