#pragma once
// The screen after a won fight: counts the kill and the streak, awards the
// achievements of how it was won, shows the fight's figures and the reward,
// throws confetti, and once its opening has played a touch leads to the town.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Task.h"
#include "engine/render/Node2D.h"

namespace game {

class WinScreen final : public engine::Node2D {
    ENGINE_CLASS(WinScreen, engine::Node2D)
public:
    bool animation_end = false;

    void ready() override;
    void input(const engine::InputEvent& event) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    engine::Task<> fill();
    void confetti();
};

}  // namespace game
