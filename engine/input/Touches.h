#pragma once
// Every finger on the screen, as the tree's input events left it: which are
// down, where they are and where they landed. A per-tree service; whatever
// feeds touches (the window, a replay, the key map) creates it.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/core/TreeService.h"

namespace engine {

class Touches final : public TreeService {
public:
    struct Finger {
        Vec2 position;
        Vec2 start;  // where it landed
        uint64_t down_tick = 0;
    };

    static Touches& of(SceneTree& tree) { return tree.service<Touches>(); }

    void input(SceneTree& tree, const InputEvent& event) override;

    bool is_down(int finger) const { return fingers_.count(finger) != 0; }
    // Null when the finger is up.
    const Finger* finger(int finger) const;
    // The fingers that are down, lowest index first.
    std::vector<int> down() const;
    size_t count() const { return fingers_.size(); }

private:
    std::map<int, Finger> fingers_;
};

}  // namespace engine
