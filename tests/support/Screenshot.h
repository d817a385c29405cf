#pragma once
// A frame of a tree drawn offscreen, as `tulvar --screenshot` draws it: read
// its pixels or write it to a PNG to look at.
#include <memory>
#include <string>

#include "engine/core/SceneTree.h"
#include "engine/math/Color.h"

namespace engine {
class OffscreenCanvas;
}

namespace test {

class Screenshot final {
public:
    explicit Screenshot(engine::SceneTree& tree);
    ~Screenshot();

    bool ok() const;
    engine::Color pixel(int x, int y) const;
    bool save(const std::string& file) const;

private:
    std::unique_ptr<engine::OffscreenCanvas> canvas_;
};

// Whether two colours match within `tolerance` on every channel (0..1).
bool near(engine::Color a, engine::Color b, float tolerance = 0.02f);

}  // namespace test
