#pragma once
// The way into the training arena from the town: pressing its texture button
// fades to the arena through black and pauses the music, which the arena
// starts again with a fight track.
#include "engine/render/Control.h"

namespace game {

class TrainingPanel final : public engine::Control {
    ENGINE_CLASS(TrainingPanel, engine::Control)
public:
    void ready() override;

private:
    void enter_training();
};

}  // namespace game
