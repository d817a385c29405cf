#pragma once
// The scene change behind a fade: a canvas layer above every scene, through
// which every change after the first passes. It freezes the player and the
// enemy, covers the screen, changes the scene, and half a second later
// uncovers it while it resets the shared fight and panel state.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Task.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class Transition final : public engine::CanvasLayer {
    ENGINE_CLASS(Transition, engine::CanvasLayer)
public:
    // The singleton of a tree; null before the game has booted.
    static Transition* find(const engine::SceneTree& tree);

    // `type` is "Black" or "White". Returns as soon as the fade-out has
    // started; the rest runs over the following ticks. Refused, with no
    // effect at all, while a change is under way: from the moment one is
    // accepted until its fade-in has ended (the half-second pause between the
    // fades included), and for an unknown kind.
    void change_scene(const std::string& target, const std::string& type);
    bool is_busy() const { return busy_; }

    void ready() override;
    void validate(std::vector<std::string>& errors) const override;

private:
    engine::Task<> run_change(std::string target, std::string fade_out, std::string fade_in);
    engine::Task<> play_to_end(std::string animation);
    void set_blocks(bool blocked);
    engine::AnimationPlayer* fade() const;

    bool busy_ = false;
};

}  // namespace game
