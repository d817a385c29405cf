#pragma once
// The camera that the boss's time stop turns to: it follows the player like
// the play camera (the boss sets its zoom) and stays still while the boss's
// time stop holds.
#include "game/player/PlayerCamera.h"

namespace game {

class TimeStopCamera final : public PlayerCamera {
    ENGINE_CLASS(TimeStopCamera, PlayerCamera)

protected:
    bool held() const override;
    bool zooms() const override { return false; }
    bool current_at_start() const override { return false; }
};

}  // namespace game
