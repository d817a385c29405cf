#pragma once
// The trail behind a flying shot: a line in scene coordinates through the
// last `leng` positions of its parent, one point a frame.
#include <cstdint>

#include "engine/render/Line.h"

namespace game {

class TrailLine final : public engine::Line {
    ENGINE_CLASS(TrailLine, engine::Line)
public:
    int64_t leng = 50;

    void process(double delta) override;
};

}  // namespace game
