#pragma once
// The play scene's screen-effect player beside the player: it zooms the camera
// in and out around a time stop (freezing the player while the zoom plays),
// shows the time erase's start and end with its overlay, and leaves the enemy
// stunned a moment after either power. The zoom keys are written from the
// camera setting each time a zoom starts; the first track of each zoom
// animation drives the camera (scene data says which). The rules run in the
// fixed tick; the animations advance after every fixed-tick callback, so a
// zoom wins over the play camera's own zoom setting while it plays.
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Task.h"

namespace game {

class General;

class GeneralEffectAnimaion final : public engine::AnimationPlayer {
    ENGINE_CLASS(GeneralEffectAnimaion, engine::AnimationPlayer)
public:
    // The overlay of the time erase comes this long after its start.
    static constexpr double kOverlayDelay = 1.2;
    static constexpr double kStunAfterTimeStop = 1.5;
    static constexpr double kStunAfterTimeErase = 1.0;

    void ready() override;
    void physics_process(double delta) override;
    void process(double delta) override;
    void validate(std::vector<std::string>& errors) const override;

private:
    void time_erase(General& g);
    void time_stop(General& g);
    void finished(const std::string& name);
    engine::Task<> overlay_after(double seconds);
    void add_overlay();
    // Sets keys 0.. of the first track of an animation, as many as given.
    void zoom_keys(const char* name, std::initializer_list<engine::Vec2> values);
};

}  // namespace game
