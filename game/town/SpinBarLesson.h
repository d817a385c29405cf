#pragma once
// The dial of the spin trial: a needle turns once a second over a backdrop
// that carries the trial's green window. It shows itself when the trial asks
// (signal_reset_spin_bar_lesson) and hides, clearing the trial's mini-game
// flag and window, as soon as its turn or the trial's timer is over. It never
// counts anything: the presses are the player's.
#include "engine/core/ClassBuilder.h"
#include "engine/render/Node2D.h"

namespace engine {
class AnimationPlayer;
class Sprite;
}  // namespace engine

namespace game {

class General;

class SpinBarLesson final : public engine::Node2D {
    ENGINE_CLASS(SpinBarLesson, engine::Node2D)
public:
    // The backdrop's frames: the steel ball's look and the cork's.
    static constexpr int kSteelBallLook = 0;
    static constexpr int kCorkLook = 1;
    // The backdrop's window is drawn this far (in turns) before its top.
    static constexpr double kWindowOffset = 0.1;

    void ready() override;
    void physics_process(double) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void show_look(int frame);

    General* g_ = nullptr;
    engine::Sprite* bg_ = nullptr;
    engine::Sprite* center_ = nullptr;
    engine::AnimationPlayer* needle_ = nullptr;
};

}  // namespace game
