#pragma once
// The tap-to-start screen, the game's first scene: black, it waits for a
// touch and then opens the main menu directly (no fade of Transition). Its
// look is the scene's animation player "BlackScreenAnimation": "Start" as it
// shows, "Idle" after, "Go" once touched.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class BlackScreen final : public engine::Node2D {
    ENGINE_CLASS(BlackScreen, engine::Node2D)
public:
    void ready() override;
    // A press or a release anywhere plays "Go"; more touches meanwhile let it run on.
    void input(const engine::InputEvent& event) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void on_animation_finished(const std::string& name);
    engine::AnimationPlayer* animation() const;
};

}  // namespace game
