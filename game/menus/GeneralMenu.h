#pragma once
// The main menu, for now one play button that leads to the town map. The
// music stays paused here (the music player sees to it); the town track
// chosen on the way out waits at its beginning until the map clears the pause.
// Opening it ends a training: the dummy's damage total starts again from 0.
#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace game {

class GeneralMenu final : public engine::Node2D {
    ENGINE_CLASS(GeneralMenu, engine::Node2D)
public:
    void ready() override;
    void on_play_pressed();
};

}  // namespace game
