#pragma once
// The town map's root. For now it only resumes the music as it enters: the
// screens that lead back here leave a fresh town track paused at its start.
#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace game {

class TulvarMap final : public engine::Node2D {
    ENGINE_CLASS(TulvarMap, engine::Node2D)
public:
    void ready() override;
};

}  // namespace game
