#pragma once
// The root of a test arena that, as it sets itself up, moves every member a
// scene change resets (and a few it keeps) away from its declared value, and
// stuns the enemy for a second as a real arena does.
#include <cstdint>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace test {

class StateRaiser final : public engine::Node2D {
    ENGINE_CLASS(StateRaiser, engine::Node2D)
public:
    void ready() override;

    // The tick of the last set-up, 0 before any.
    static uint64_t& raised_at();
};

}  // namespace test
