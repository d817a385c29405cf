#pragma once
// The animation player of the town's day: its animation runs the 360 s cycle
// and loops. A fresh scene starts the cycle at its beginning and jumps, 0.2 s
// later, to the position General keeps; leaving the tree stores the position
// there again and saves, so the time of day survives scene changes and restarts.
#include "engine/anim/AnimationPlayer.h"

namespace game {

class DayNightTimer final : public engine::AnimationPlayer {
    ENGINE_CLASS(DayNightTimer, engine::AnimationPlayer)
public:
    static constexpr double kResumeWait = 0.2;

    void ready() override;
    void exit_tree() override;
    void validate(std::vector<std::string>& errors) const override;

    void resume();
};

}  // namespace game
