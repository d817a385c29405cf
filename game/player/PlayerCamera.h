#pragma once
// The camera of a play scene: it follows the player's camera anchor
// (cam_pos_player) with the smoothing and zoom of the settings, and leaves
// the view to the boss's cutscene while one runs. A base: the time-stop
// camera follows the same way under its own rule.
#include "engine/render/Camera.h"
#include "game/state/GeneralRef.h"

namespace game {

class PlayerCamera : public engine::Camera {
    ENGINE_CLASS(PlayerCamera, engine::Camera)
public:
    void ready() override;
    void physics_process(double delta) override;

protected:
    // Whether the camera stays where it is this tick.
    virtual bool held() const;
    virtual bool zooms() const { return true; }
    virtual bool current_at_start() const { return true; }
    const General* general() const { return general_.of(*this); }

private:
    GeneralRef general_;
};

}  // namespace game
